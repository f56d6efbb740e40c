/*
 * Runs the program in scene 6 and lets a test drive it from outside. Board state is read from the
 * live cells behind MapControy's singleton, while taps enter the runtime's event queue as pointer
 * events, so hit testing and game logic run as in play. The constructor must finish its frames
 * before those singletons are used. LevelText stands apart: it builds level text that can be
 * passed in through StageSetup before the start.
 */
#include "tests/games/hbdd/support/hbdd_stage.h"

#include "engine/runtime/locate.h"
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/map_controy.h"
#include "shell/timer/time_manager.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hbdd_test {

HbddStage::HbddStage(StageSetup setup) : adverts_(setup.adsOff) {
    // With no replacement levels resources_ stays null, and the options below keep their default
    // resource path.
    if (!setup.levels.empty())
        resources_ = std::make_unique<testing_support::FixtureResources>(
            "Gamehbdd", testing_support::NumberedFiles{"Map", ".json"}, setup.levels);
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 6;
        o.server = o.geo = setup.server;
        if (resources_) o.resources = resources_->path();
        if (setup.authoring) o.authoring = *setup.authoring;
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);  // GameControl starts, then the cells register
}

int HbddStage::size() { return hbdd::MapControy::nInstace->MapNumber; }

Picture HbddStage::picture(bool playBoard) {
    const auto& cells = playBoard ? hbdd::MapControy::nInstace->items : hbdd::MapControy::nInstace->targetItems;
    const int n = size();
    // A '?' that survives marks a position with no cell, so a comparison with an expected picture
    // fails there.
    Picture rows(static_cast<std::size_t>(n), std::string(static_cast<std::size_t>(n), '?'));
    // The maps are keyed x then y, but a picture is indexed row first: the cell at x 2, y 0 lands
    // in rows[0][2].
    for (const auto& [x, column] : cells)
        for (const auto& [y, cell] : column)
            if (cell) rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = cell->isDiscolour ? '#' : '.';
    return rows;
}

Picture HbddStage::play() { return picture(true); }
Picture HbddStage::target() { return picture(false); }

void HbddStage::tapCell(bool playBoard, CellPos p) {
    const auto& cells = playBoard ? hbdd::MapControy::nInstace->items : hbdd::MapControy::nInstace->targetItems;
    // at() throws for a coordinate outside the board; the check below catches only a null entry.
    hbdd::lItemControy* cell = cells.at(p.x).at(p.y).get();
    ASSERT_NE(cell, nullptr) << "no cell " << p.x << "_" << p.y;
    auto& runtime = app_->program().runtime();
    const auto centre = engine::screenCenterOf(app_->world(), runtime.viewport(), cell->gameObject());
    ASSERT_TRUE(centre) << "cell " << p.x << "_" << p.y << " is not on screen";
    engine::InputEvent e;
    e.pos = *centre;
    e.kind = engine::InputEvent::Kind::PointerMove;
    runtime.events().queue(e);
    e.kind = engine::InputEvent::Kind::PointerDown;
    runtime.events().queue(e);
    // Press and release are handled in separate frames.
    app_->frames(1);
    e.kind = engine::InputEvent::Kind::PointerUp;
    runtime.events().queue(e);
    app_->frames(1);
}

void HbddStage::tapPlay(CellPos p) { tapCell(true, p); }
void HbddStage::tapTarget(CellPos p) { tapCell(false, p); }

hbdd::LevelFile HbddStage::level(int n) {
    // A failed read is recorded without stopping the test, and the empty level returned makes
    // playSolution tap nothing.
    auto level = game().ReadLevel(n);
    EXPECT_TRUE(level) << "level " << n << " cannot be read";
    return level.value_or(hbdd::LevelFile{});
}

void HbddStage::playSolution() {
    // The list is a copy read before the first tap, so the taps cannot alter it.
    for (const CellPos& p : level(game().dicLeve).solution) tapPlay(p);
}

int HbddStage::storedTime() { return storedInt("time6"); }

std::string HbddStage::shownTime() { return app_->text("Canvas/StagePanel/Time/Text"); }

std::string HbddStage::TimeText(int seconds) { return TimeManager::TImeConversion(seconds); }

std::string LevelText(const Picture& black, const std::vector<CellPos>& solution) {
    const int n = static_cast<int>(black.size());
    hbdd::LevelFile level = hbdd::MakeLayout(n, hbdd::FitScale(n, hbdd::kBoardSide));
    // Colours are looked up by each cell's own position, so the layout's row order does not
    // matter; black must be square.
    for (auto& row : level.rows)
        for (auto& cell : row)
            cell.black = black[static_cast<std::size_t>(cell.at.y)][static_cast<std::size_t>(cell.at.x)] == '#';
    level.solution = solution;
    return hbdd::WriteLevel(level);
}

}  // namespace hbdd_test
