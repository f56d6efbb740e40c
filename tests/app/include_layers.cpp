/*
 * Finds the project's own includes by reading source text, then judges each one by the folders at
 * its two ends. ScanIncludes sends every line through IncludedName and Resolve, and keeps those
 * that lead to a project file. CheckLayers turns both paths into units with UnitOf and asks
 * RuleBroken about the pair; for a tools include that passes, it also follows the game file's own
 * includes. Lines are matched as plain text with no preprocessing, so an include inside an
 * inactive #if counts as well.
 */
#include "tests/app/include_layers.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace include_layers {

namespace fs = std::filesystem;

namespace {

// Used only in the message. The ranks in UnitOf decide what is allowed, so a change to the order
// must be made in both places.
constexpr const char* kOrder =
    "app > games > shell > ads, teen > analytics > shell base (shell/ui, shell/data, shell/feedback, shell/platform) > "
    "shell/core > platform > engine";

// Where a file belongs: its unit ("engine", "shell/hub", "games/hbdd", ...)
// and, for the program's stack of layers, the layer's rank from the bottom.
struct Unit {
    // Server and Tools stand beside the stack. RuleBroken settles them by kind before it compares
    // ranks, so their rank of 0 has no effect.
    enum class Kind { Stack, Tools, Server };
    std::string name;
    Kind kind = Kind::Stack;
    int rank = 0;
    std::string layer;
    // False for ads, teen and the games: they share a rank with their peers, so the rank test
    // alone would let them include each other.
    bool peersMayInclude = true;  // units of one layer including each other
};

// Splits off the first two folders: "shell/hub/scene_load.cpp" gives top "shell", sub "hub" and
// folder "shell/hub". "app/program.cpp" has a single slash, so sub is empty and folder is just
// "app".
Unit UnitOf(const std::string& path) {
    const auto slash = path.find('/');
    const std::string top = path.substr(0, slash);
    const auto next = slash == std::string::npos ? std::string::npos : path.find('/', slash + 1);
    const std::string sub = next == std::string::npos ? "" : path.substr(slash + 1, next - slash - 1);
    const std::string folder = sub.empty() ? top : top + "/" + sub;
    using K = Unit::Kind;
    if (top == "server") return {"server", K::Server, 0, "the server"};
    if (top == "tools") return {"tools", K::Tools, 0, "the tools"};
    // The name leaves out the subfolder, so engine/core and engine/render are one unit and include
    // each other freely.
    if (top == "engine") return {"engine", K::Stack, 0, "the engine"};
    if (top == "platform") return {"platform", K::Stack, 1, "the platform stand-ins"};
    if (top == "analytics") return {"analytics", K::Stack, 4, "analytics"};
    if (top == "ads" || top == "teen") return {top, K::Stack, 5, "the services", false};
    // Here the name keeps the subfolder, which makes each game a unit of its own.
    if (top == "games") return {folder, K::Stack, 7, "games", false};
    if (top == "app") return {"app", K::Stack, 8, "app"};
    // shell/
    if (sub == "core") return {folder, K::Stack, 2, "the shell's core"};
    if (sub == "ui" || sub == "data" || sub == "feedback" || sub == "platform")
        return {folder, K::Stack, 3, "the shell base"};
    return {folder, K::Stack, 6, "the shell"};  // hub, play, info, rank, ... and any new folder
}

// The rule `from` including `to` breaks, or "" when it may.
std::string RuleBroken(const Unit& from, const Unit& to) {
    using K = Unit::Kind;
    // Must come first: it lets server/, tools/ and each game include their own files before the
    // stricter tests below.
    if (from.name == to.name) return "";
    if (from.kind == K::Server) return "server/ is a program of its own and includes only server/";
    if (to.kind == K::Server) return "nothing outside server/ includes it (the server is a program of its own)";
    // Checks only the target's folder. Whether that game file reaches anything outside games/ is
    // found out in CheckLayers.
    if (from.kind == K::Tools)
        return to.name.rfind("games/", 0) == 0 ? "" : "tools/ include only tools/ and the engine-free files of games/";
    if (to.kind == K::Tools) return "the program never includes tools/ (only tests and benchmarks use them)";
    // A larger rank is higher up: shell/core (2) including shell/ui (3) is refused, while the
    // reverse falls through and is allowed.
    if (to.rank > from.rank)
        return from.name + " (" + from.layer + ") sits below " + to.name + " (" + to.layer +
               ") and may not include it; the order is " + kOrder;
    if (to.rank == from.rank && !from.peersMayInclude)
        return from.name + " and " + to.name + " are separate parts of " + from.layer +
               " and never include each other";
    return "";
}

bool IsSource(const fs::path& p) {
    static const std::set<std::string> kExtensions{".h", ".hpp", ".hh", ".cpp", ".cc", ".inl", ".ipp"};
    return kExtensions.count(p.extension().string()) != 0;
}

bool InSourceFolder(const std::string& relative) {
    const std::string top = relative.substr(0, relative.find('/'));
    return std::find(kSourceFolders.begin(), kSourceFolders.end(), top) != kSourceFolders.end();
}

// What an include line names ("engine/core/log.h" of `#include "engine/core/log.h"`
// or of `#  include <engine/core/log.h>`), or "" for any other line.
std::string IncludedName(const std::string& line) {
    // In `  #  include <a.h>`, `at` moves from 2 (the #) to 5 (the word) to 13 (the bracket).
    std::size_t at = line.find_first_not_of(" \t");
    if (at == std::string::npos || line[at] != '#') return "";
    at = line.find_first_not_of(" \t", at + 1);
    if (at == std::string::npos || line.compare(at, 7, "include") != 0) return "";
    at = line.find_first_not_of(" \t", at + 7);
    // An include through a macro has neither mark here and is passed over, as is #include_next,
    // whose next character is an underscore.
    if (at == std::string::npos || (line[at] != '"' && line[at] != '<')) return "";
    const std::size_t end = line.find(line[at] == '"' ? '"' : '>', at + 1);
    return end == std::string::npos ? "" : line.substr(at + 1, end - at - 1);
}

// The include's target relative to the root, or "" when it is no file of the project.
std::string Resolve(const fs::path& root, const fs::path& includingFile, const std::string& target) {
    for (const fs::path& candidate : {includingFile.parent_path() / target, root / target}) {
        std::error_code ec;
        // The error_code form reports a missing file as false instead of throwing, and the next
        // candidate is tried.
        if (!fs::is_regular_file(candidate, ec)) continue;
        // Folds any ".." inside the path, so a file has one spelling. Units and visited files are
        // compared as text and depend on that.
        const std::string relative = candidate.lexically_normal().lexically_relative(root).generic_string();
        if (relative.empty() || relative.rfind("..", 0) == 0) continue;
        // A file inside the root but outside the source folders, such as one in tests/, ends the
        // search with "".
        return InSourceFolder(relative) ? relative : "";
    }
    return "";
}

}  // namespace

std::vector<Include> ScanIncludes(const fs::path& root) {
    std::vector<fs::path> files;
    for (const std::string& folder : kSourceFolders) {
        std::error_code ec;
        // A folder may be absent, which lets a small tree be scanned too.
        if (!fs::is_directory(root / folder, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && IsSource(entry.path())) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the reports the same from run to run.
    std::sort(files.begin(), files.end());
    std::vector<Include> includes;
    for (const fs::path& file : files) {
        std::ifstream in(file);
        int number = 0;
        for (std::string text; std::getline(in, text);) {
            // Counts before any line is skipped, so numbers start at 1 and match an editor's.
            ++number;
            const std::string name = IncludedName(text);
            if (name.empty()) continue;
            const std::string target = Resolve(root, file, name);
            if (!target.empty()) includes.push_back({file.lexically_relative(root).generic_string(), number, target});
        }
    }
    return includes;
}

std::vector<Violation> CheckLayers(const std::vector<Include>& includes) {
    std::vector<Violation> violations;
    // Holds pointers into `includes`, which stays unchanged for the whole call.
    std::map<std::string, std::vector<const Include*>> includesOf;
    for (const Include& include : includes) includesOf[include.file].push_back(&include);

    // The first include line outside games/ that `file` reaches through its
    // own includes, or null when it reaches none.
    auto firstOutsideGames = [&](const std::string& file) -> const Include* {
        // Files already seen are not queued again, so headers that include each other can't loop
        // forever.
        std::set<std::string> seen{file};
        std::vector<std::string> pending{file};
        while (!pending.empty()) {
            // A copy, because pop_back destroys the element.
            const std::string at = pending.back();
            pending.pop_back();
            for (const Include* include : includesOf[at]) {
                if (include->target.rfind("games/", 0) != 0) return include;
                if (seen.insert(include->target).second) pending.push_back(include->target);
            }
        }
        return nullptr;
    };

    for (const Include& include : includes) {
        const Unit from = UnitOf(include.file), to = UnitOf(include.target);
        if (std::string rule = RuleBroken(from, to); !rule.empty()) {
            violations.push_back({include, rule});
            // One include gives at most one violation; the direct rule wins over the reach check.
            continue;
        }
        // Past this line only a tools file including a games file is left.
        if (from.kind != Unit::Kind::Tools || to.kind == Unit::Kind::Tools) continue;
        if (const Include* reached = firstOutsideGames(include.target))
            violations.push_back({include, "tools/ use only game files that reach nothing outside games/, and " +
                                               include.target + " reaches " + reached->target + " (" +
                                               reached->file + ":" + std::to_string(reached->line) + ")"});
    }
    return violations;
}

std::string Describe(const Violation& violation) {
    const Include& i = violation.include;
    return i.file + ":" + std::to_string(i.line) + ": includes \"" + i.target + "\": " + violation.rule;
}

}  // namespace include_layers
