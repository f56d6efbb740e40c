#pragma once
// The command line the level tools share: --out DIR writes a game's levels
// (made from --seed), --check DIR proves the ones there; one of the two, and
// --seed only with --out. A tool adds its own options (a solutions file, say)
// through `addOptions`. Exit status: the action's, 1 when it throws (the
// message on stderr), 2 with the help when neither was asked for.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <exception>
#include <functional>
#include <iostream>
#include <string>

namespace level_tools {

struct LevelToolCli {
    std::string title;      // what the tool does, the first line of its help
    std::string outHelp;    // what --out writes
    std::string checkHelp;  // what --check proves
    std::uint64_t defaultSeed = 0;
    std::function<int(const std::string& out, std::uint64_t seed)> write;
    std::function<int(const std::string& check, bool everyLevel)> check;
    std::function<void(CLI::App&)> addOptions = {};  // the tool's own options, if any
};

inline int RunLevelTool(int argc, char** argv, const LevelToolCli& tool) {
    CLI::App app{tool.title};
    std::string out, check;
    std::uint64_t seed = tool.defaultSeed;
    auto* outOpt = app.add_option("--out", out, tool.outHelp);
    auto* checkOpt = app.add_option("--check", check, tool.checkHelp);
    app.add_option("--seed", seed, "generator seed")->needs(outOpt);
    bool curve = false;
    app.add_flag("--curve", curve, "with --check: every level's difficulty, not only the summary")->needs(checkOpt);
    outOpt->excludes(checkOpt);
    if (tool.addOptions) tool.addOptions(app);
    CLI11_PARSE(app, argc, argv);
    try {
        if (!out.empty()) return tool.write(out, seed);
        if (!check.empty()) return tool.check(check, curve);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    std::cerr << app.help();
    return 2;
}

}  // namespace level_tools
