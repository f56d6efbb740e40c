#pragma once
// The layers of the program's sources and the includes between them. A
// layer may include itself and the layers below it, never one above:
//
//   app > games/<name> > shell (hub, play, info, rank, ...) > ads, teen
//       > analytics > shell base (shell/ui, shell/data, shell/feedback,
//       shell/platform) > shell/core > platform > engine
//
// (docs/ARCHITECTURE.md draws it.) Games never include each other, nor do ads
// and teen; the folders of the shell and of the shell base may include each
// other. server/ is a program of its own: it includes only itself and nothing
// includes it. tools/ include only tools/ and games/ files that reach nothing
// but games/ (the engine-free rules and level formats); nothing of the
// program includes tools/.
#include <filesystem>
#include <string>
#include <vector>

namespace include_layers {

// The folders of the project's own sources, relative to its root.
inline const std::vector<std::string> kSourceFolders{"engine", "platform", "shell", "ads",   "analytics",
                                                     "teen",   "games",    "app",   "tools", "server"};

// One `#include` line whose target is a file of the project, both paths
// relative to the root ("shell/hub/scene_load.cpp", line 5,
// "games/nwbt/nwbt_data.h").
struct Include {
    std::string file;
    int line = 0;
    std::string target;
};

struct Violation {
    Include include;
    std::string rule;  // the rule it breaks, in words
};

// Every include of the project's files under the source folders of `root`,
// resolved as the compiler does: beside the including file first, then from
// the root. Includes of anything else (the standard library, packages) are
// left out.
std::vector<Include> ScanIncludes(const std::filesystem::path& root);

// The includes that run the wrong way.
std::vector<Violation> CheckLayers(const std::vector<Include>& includes);

// "file:line: includes "target": rule".
std::string Describe(const Violation& violation);

}  // namespace include_layers
