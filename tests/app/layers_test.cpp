// The layers hold: no include of the project's sources runs the wrong way.
// The rules themselves are checked on a small tree made for the test, one
// include a case, so a rule that stops catching its arrow fails here.
#include "tests/app/include_layers.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;
using include_layers::CheckLayers;
using include_layers::Describe;
using include_layers::ScanIncludes;

// This file is tests/app/layers_test.cpp under the project's root.
fs::path ProjectRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

TEST(Layers, NoIncludeOfTheProjectRunsTheWrongWay) {
    const fs::path root = ProjectRoot();
    // The root comes from __FILE__, so the test stops here if the sources are not where they were
    // compiled.
    ASSERT_TRUE(fs::is_directory(root / "engine") && fs::is_directory(root / "app")) << root;
    const auto includes = ScanIncludes(root);
    std::set<std::string> foldersScanned;
    // Collects the folders of the including files. An empty scan would yield no violations and
    // pass, so every source folder must have supplied at least one include that leads to a project
    // file.
    for (const auto& include : includes) foldersScanned.insert(include.file.substr(0, include.file.find('/')));
    for (const std::string& folder : include_layers::kSourceFolders)
        EXPECT_TRUE(foldersScanned.count(folder)) << "no include read from " << folder << "/";

    // ADD_FAILURE doesn't stop the test, so one run lists every wrong include.
    for (const auto& violation : CheckLayers(includes)) ADD_FAILURE() << Describe(violation);
}

// Creates the missing parent folders and replaces a file that is already there.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// One include to try in the made tree. Each row needs a `file` of its own: a second row with the
// same one would overwrite the first, and violations are matched to rows by that path.
struct LayerCase {
    const char* file;
    const char* include;   // as written on the include line, in quotes unless it has its <>
    const char* target;    // the file it finds, relative to the root
    const char* brokenRule;  // a part of the rule's words; "" when the include may stand
};

// The fragments quote the messages built in include_layers.cpp, so rewording a rule there means
// changing them here.
const LayerCase kLayerCases[] = {
    // Upward, across the stack.
    {"shell/hub/scene_load.cpp", "games/nwbt/nwbt_data.h", "games/nwbt/nwbt_data.h", "sits below games/nwbt"},
    {"ads/ads_control.cpp", "shell/info/info_control.h", "shell/info/info_control.h", "sits below shell/info"},
    {"analytics/call_umeng.cpp", "ads/advert_type.h", "ads/advert_type.h", "sits below ads"},
    {"shell/core/game_data.cpp", "shell/ui/theme.h", "shell/ui/theme.h", "sits below shell/ui"},
    {"shell/ui/widgets.cpp", "teen/call_fcm.h", "teen/call_fcm.h", "sits below teen"},
    {"platform/analytics_sdk.cpp", "shell/core/app_settings.h", "shell/core/app_settings.h", "sits below shell/core"},
    {"engine/core/world.cpp", "platform/device_id.h", "platform/device_id.h", "sits below platform"},
    {"engine/render/draw_list.cpp", "<shell/core/game_data.h>", "shell/core/game_data.h", "sits below shell/core"},
    {"games/hbdd/stage_panel.cpp", "app/program.h", "app/program.h", "sits below app"},
    // Peers that stay apart.
    {"teen/fcm_canvas.cpp", "ads/ads_control.h", "ads/ads_control.h", "separate parts"},
    {"games/hbdd/game_control.cpp", "games/slidebox/scene/slidebox_scene.h", "games/slidebox/scene/slidebox_scene.h",
     "separate parts"},
    // The programs beside the stack.
    {"server/src/main.cpp", "engine/core/log.h", "engine/core/log.h", "program of its own"},
    {"app/program.cpp", "server/src/utf8.hpp", "server/src/utf8.hpp", "nothing outside server/"},
    {"shell/play/level_grid.cpp", "tools/hbdd/lights_out.h", "tools/hbdd/lights_out.h", "never includes tools/"},
    {"tools/hbdd/main.cpp", "shell/core/game_data.h", "shell/core/game_data.h", "tools/ include only"},
    {"tools/hbdd/level_plan.h", "games/hbdd/level_file.h", "games/hbdd/level_file.h",
     "reaches engine/core/log.h (games/hbdd/level_file.h:3)"},
    // Downward and within a layer.
    {"teen/panel_controy.h", "shell/feedback/panel_ts_script.h", "shell/feedback/panel_ts_script.h", ""},
    {"ads/call_bdcsj.h", "analytics/call_umeng.h", "analytics/call_umeng.h", ""},
    {"shell/hub/hub_scene.cpp", "teen/call_fcm.h", "teen/call_fcm.h", ""},
    {"shell/info/info_builders.cpp", "shell/hub/scene_load.h", "shell/hub/scene_load.h", ""},
    {"shell/feedback/feedback_widgets.cpp", "shell/ui/theme.h", "shell/ui/theme.h", ""},
    {"games/slidebox/menu/menu_events.cpp", "shell/hub/scene_load.h", "shell/hub/scene_load.h", ""},
    {"app/scenes.cpp", "games/hbdd/hbdd_game.h", "games/hbdd/hbdd_game.h", ""},
    {"tools/slidebox/level_file.h", "games/slidebox/field/enumerations.h", "games/slidebox/field/enumerations.h", ""},
    {"server/src/http_server.hpp", "answer.hpp", "server/src/answer.hpp", ""},  // found beside the including file
};

// Builds one tree holding all the rows, scans it once, then looks up each row's result. The files
// are written in three steps, targets first and including files last, and the middle step depends
// on a stub from the first.
TEST(Layers, EachRuleCatchesItsWrongWayIncludeAndLetsTheRightWayStand) {
    testing_support::ScratchDir dir;
    const fs::path root = dir.path();
    // A target must exist, or the scan drops the include as not belonging to the project and a
    // wrong one would go unnoticed. Several rows share a target, such as shell/ui/theme.h, which
    // is written once.
    for (const LayerCase& c : kLayerCases)
        if (!fs::exists(root / c.target)) WriteFile(root / c.target, "#pragma once\n");
    WriteFile(root / "games/hbdd/level_file.h", "#pragma once\n#include <string>\n#include \"engine/core/log.h\"\n");
    for (const LayerCase& c : kLayerCases) {
        // A name that starts with < is written as it stands; any other gets quotes, so answer.hpp
        // becomes "answer.hpp".
        const std::string named = *c.include == '<' ? c.include : std::string("\"") + c.include + "\"";
        WriteFile(root / c.file,
                  "// one\n#include <vector>\n  #  include " + named + "  // why\n#include \"nlohmann/json.hpp\"\n");
    }

    const auto violations = CheckLayers(ScanIncludes(root));
    for (const LayerCase& c : kLayerCases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        std::vector<std::string> found;
        // The list covers the whole tree, so only violations from this row's file are picked out.
        for (const auto& v : violations)
            if (v.include.file == c.file) {
                found.push_back(Describe(v));
                EXPECT_EQ(v.include.line, 3);
                EXPECT_EQ(v.include.target, c.target);
                // For a row that may stand, the fragment is empty and is found in any text, so
                // this check can't fail there; the count below is what catches a wrongly reported
                // include.
                EXPECT_NE(v.rule.find(c.brokenRule), std::string::npos) << v.rule;
            }
        // A wrong include must be reported exactly once, so a duplicate fails as a miss does. The
        // first report, if there is one, is printed to show which rule fired.
        EXPECT_EQ(found.size(), *c.brokenRule ? 1u : 0u) << (found.empty() ? "" : found.front());
    }
}

}  // namespace
