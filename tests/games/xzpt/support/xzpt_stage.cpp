/*
 * Starts the program in the puzzle's scene and plays it through taps on scene paths, so presses go
 * through the real buttons. Only lay bypasses them, writing the stage data directly and then
 * having the stage show it. The readers take the board size from the stage's map_index, so they
 * follow whichever screen was shown last.
 */
#include "tests/games/xzpt/support/xzpt_stage.h"

#include "engine/ui/graphic.h"
#include "games/xzpt/map_item.h"

#include <gtest/gtest.h>

#include <fstream>

namespace xzpt_test {

XzptStage::XzptStage(StageSetup setup) : adverts_(setup.adsOff) {
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 5;
        o.seed = setup.seed;
        o.dt = setup.dt;
        o.server = o.geo = setup.server;
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the callback returns.
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);
}

void XzptStage::play(GameMode mode) {
    closeAdvert();  // a pass may have put one over everything
    if (!app_->active("Canvas/LevelPanel")) {
        if (passShown()) app_->tap("Canvas/PassPanel/HideBtn");
        app_->tap("Canvas/StagePanel/LevelBtn");
    }
    const XZPT::ModeInfo& info = XZPT::InfoOf(mode);
    // Hide6X6, for example, gives Canvas/LevelPanel/Hide6Btn.
    app_->tap("Canvas/LevelPanel/" + std::string(info.shown ? "Show" : "Hide") + std::to_string(info.size) + "Btn");
}

std::string XzptStage::screen() { return "Canvas/StagePanel/Map" + std::to_string(stage().map_index) + "Panel"; }

void XzptStage::press(Press p) { app_->tap(screen() + "/OprPanel/" + XZPT::ButtonName(p.i, p.j)); }

void XzptStage::press(const std::vector<Press>& presses) {
    for (const Press& p : presses) press(p);
}

void XzptStage::lay(const Grid& goal, const Grid& board) {
    data().goals = goal;
    // The dealt board and the played one start equal, as after a deal. ShowMap is not handed the
    // board, so the data is set first.
    data().maps = data().oprs = board;
    const XZPT::ModeInfo& info = XZPT::InfoOf(game().game_mode);
    stage().ShowMap(goal.n, info.shown, info.title);
    app_->frames(1);
}

Grid XzptStage::oneTurnFromGoal(Press p) {
    Grid board = data().goals;
    // Three clockwise turns equal one back, so a fourth restores the goal. Pick a block that spans
    // colours: on a 4 × 4 goal {1, 1} touches all four, but {0, 0} lies in one quadrant and the
    // board would already be solved.
    for (int t = 0; t < 3; ++t) XZPT::TurnClockwise(board, p);
    return board;
}

Grid XzptStage::viewValues() {
    const int n = stage().map_index;
    Grid values(n);
    const auto& views = stage().map_dict.at(n).maps;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            values.at(r, c) = views[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->Value();
    return values;
}

std::vector<engine::Color> XzptStage::viewColours() {
    const int n = stage().map_index;
    std::vector<engine::Color> colours;
    const auto& views = stage().map_dict.at(n).maps;
    // Row by row, the order of Grid's cells: on a 4 × 4 board view [1][2] is entry 6.
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            colours.push_back(views[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]->image->color());
    return colours;
}

}  // namespace xzpt_test
