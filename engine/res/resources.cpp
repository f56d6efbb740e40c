/*
 * Finds resources by relative path under two roots, the authoring one first, so an authored file
 * hides its namesake in the other. The loaders go through locate, which checks the path before
 * touching the disk, and report failure by an empty result instead of throwing it on. Writing goes
 * to the authoring root alone. Prefabs use no files: their paths are just keys to registered
 * builders.
 */
#include "engine/res/resources.h"

#include "engine/core/log.h"
#include "engine/store/durable_file.h"

#include <fstream>
#include <set>
#include <sstream>

namespace engine {

namespace fs = std::filesystem;

// Judges the text of the path alone. A root must be refused because joining an absolute path to a
// base discards the base. Whole parts are compared, so "a..b" passes, while "a/../b" is refused
// although it would stay inside.
bool Resources::isSafePath(const std::string& path) {
    if (path.empty()) return false;
    fs::path p(path);
    if (p.is_absolute() || p.has_root_name()) return false;
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}

std::optional<fs::path> Resources::locate(const std::string& path,
                                          std::initializer_list<const char*> extensions) const {
    if (!isSafePath(path)) {
        log().error("resource path refused: \"{}\"", path);
        return std::nullopt;
    }
    // All extensions are tried in one root before the next: with "" and ".png", an authored
    // "a.png" wins over a plain "a" in root_.
    for (const fs::path& base : {authoring_, root_}) {
        if (base.empty()) continue;
        for (const char* ext : extensions) {
            fs::path candidate = base / (path + ext);
            std::error_code ec;
            if (fs::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return std::nullopt;
}

namespace {

std::optional<std::string> readFileText(const fs::path& file) {
    // Binary mode keeps the bytes unaltered, which matters because images are read this way too.
    // An empty file gives an empty string, not nullopt.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log().error("cannot read resource {}", file.string());
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

std::optional<std::string> Resources::loadText(const std::string& path) const {
    auto file = locate(path);
    if (!file) return std::nullopt;
    return readFileText(*file);
}

std::shared_ptr<const ImageData> Resources::loadImage(const std::string& path) const {
    auto file = locate(path, {"", ".png", ".jpg"});
    if (!file) {
        if (isSafePath(path)) log().error("image resource not found: {}", path);  // locate logged a refusal
        return nullptr;
    }
    std::error_code ec;
    const auto size = fs::file_size(*file, ec);
    // When the size cannot be read the load goes on, and decodePicture checks the byte count
    // again.
    if (!ec && size > imageLimits.maxFileBytes) {  // not even read
        log().error("image {} refused: {} bytes, over the limit of {}", file->string(), size, imageLimits.maxFileBytes);
        return nullptr;
    }
    auto bytes = readFileText(*file);
    if (!bytes) return nullptr;
    return decodeImageBytes(*bytes, imageLimits, file->string());
}

// The bare name comes last, so "Sounds/bg.wav" is first tried as "bg.wav.wav" and "bg.wav.ogg".
std::shared_ptr<const AudioClip> Resources::loadClip(const std::string& path) const {
    // "Sounds/bg" and "Sounds/bg.wav" are both the clip "bg".
    if (auto file = locate(path, {".wav", ".ogg", ""})) return AudioClip::load(*file, file->stem().string());
    if (isSafePath(path)) log().error("sound resource not found: {}", path);  // locate logged a refusal
    return nullptr;
}

// The set sorts the names and merges duplicates across roots and extensions: "hit.png" and
// "hit.wav" appear once as "hit". An empty folder name lists the roots themselves, and subfolders
// are not entered.
std::vector<std::string> Resources::list(const std::string& folder) const {
    std::set<std::string> names;
    if (!folder.empty() && !isSafePath(folder)) return {};
    for (const fs::path& base : {authoring_, root_}) {
        if (base.empty()) continue;
        std::error_code ec;
        // With the error code, a folder missing from one root yields an empty loop instead of an
        // exception.
        for (const auto& entry : fs::directory_iterator(base / folder, ec))
            if (entry.is_regular_file()) names.insert(entry.path().stem().string());
    }
    return {names.begin(), names.end()};
}

bool Resources::writeAuthored(const std::string& path, const std::string& text) const {
    if (authoring_.empty()) {
        log().error("no authoring root is set; \"{}\" was not written", path);
        return false;
    }
    if (!isSafePath(path)) {
        log().error("authoring path refused: \"{}\"", path);
        return false;
    }
    const fs::path file = authoring_ / path;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    // Durable as well as atomic: an editor's work survives a crash just after
    // its save, and a failed write leaves no temporary file behind.
    if (auto error = durable_file::replace(file, durable_file::withSuffix(file, ".tmp"), text)) {
        log().error("cannot write {}: {}", file.string(), *error);
        return false;
    }
    return true;
}

void Resources::registerPrefab(const std::string& path, PrefabBuilder builder) {
    // Registering a path again replaces its earlier builder.
    prefabs_[path] = std::move(builder);
}

GameObject* Resources::instantiate(World& world, const std::string& path, GameObject* parent) const {
    auto it = prefabs_.find(path);
    if (it == prefabs_.end()) {
        log().error("no prefab registered at \"{}\"", path);
        return nullptr;
    }
    // Stays open until the return, so the builder's whole run falls within the batch.
    World::Batch batch(world);
    return &it->second(world, parent);
}

}  // namespace engine
