/*
 * Drives the scene with the taps and drags a player makes, and reaches into the live MapControy to
 * read or recolour the board. A test constructs the stage, calls choose so that a board is dealt,
 * and then uses setBoard, play or swipe. With no live map, setBoard fails its assertion, while
 * board and shownColours return empty results.
 */
#include "tests/games/mhxw/support/mhxw_stage.h"

#include "games/mhxw/board_layout.h"
#include "games/mhxw/img_controy.h"
#include "games/mhxw/item_controy.h"
#include "games/mhxw/mhxw_config.h"
#include "shell/timer/time_manager.h"

#include <gtest/gtest.h>

#include <fstream>

namespace mhxw_test {

MhxwStage::MhxwStage(StageSetup setup) : adverts_(setup.adsOff) {
    // The mode outlives scenes within a run; every stage starts as a launch does.
    mhxw::GameConfig::InitConfig();
    mhxw::GameConfig::gzNumer = 4;
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 4;
        o.server = o.geo = setup.server;
        o.width = setup.width;
        o.height = setup.height;
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(2);
}

void MhxwStage::choose(const std::string& button) {
    ASSERT_TRUE(app_->tap("Canvas/StarPanel/" + button));
    app_->frames(2);  // the board wakes, then deals
}

Board MhxwStage::board() { return map() ? map()->ReadBoard() : Board{}; }

// A failed ASSERT leaves only this function, so the test goes on, possibly with part of the board
// recoloured, unless it checks for fatal failures.
void MhxwStage::setBoard(const Board& colours) {
    mhxw::MapControy* m = map();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(m->mapLength, colours.n);
    for (int y = 0; y < colours.n; ++y)
        for (int x = 0; x < colours.n; ++x) {
            mhxw::ItemControy* cell = m->item(x, y);
            ASSERT_TRUE(cell && cell->gameObject().childCount() == 1);
            auto* tile = cell->gameObject().child(0).getComponent<mhxw::ImgControy>();
            ASSERT_NE(tile, nullptr);
            tile->SetColor(colours.at({x, y}));
        }
    if (m->colorsHidden()) m->ShowMTColor(true);
}

// Goes row by row and leaves out a cell without a tile image, so index y * n + x fits a cell only
// when n * n tints come back.
std::vector<engine::Color> MhxwStage::shownColours() {
    std::vector<engine::Color> shown;
    mhxw::MapControy* m = map();
    if (!m) return shown;
    for (int y = 0; y < m->mapLength; ++y)
        for (int x = 0; x < m->mapLength; ++x) {
            mhxw::ItemControy* cell = m->item(x, y);
            auto* tile = cell ? cell->gameObject().child(0).getComponent<mhxw::ImgControy>() : nullptr;
            if (tile && tile->image) shown.push_back(tile->image->color());
        }
    return shown;
}

void MhxwStage::swipe(CellPos p, float dx, float dy) {
    const int n = map() ? map()->mapLength : 4;
    const mhxw::CanvasPoint from = mhxw::CellScriptPoint(n, p);
    // dy counts upwards while the point's y grows downwards, hence the minus: a dy of 60 ends the
    // drag at from.y - 60.
    app_->drag({from.x, from.y}, {from.x + dx, from.y - dy}, 0.1f);
    // A swipe during a slide is refused, so the wait outlasts the slide by 0.1 s and the next
    // swipe can follow at once.
    app_->wait(mhxw::MapControy::kSlideSeconds + 0.1f);
}

void MhxwStage::play(const Slide& slide) {
    float dx = 0, dy = 0;
    switch (slide.dir) {
    case Direction::左边: dx = -60; break;
    case Direction::右边: dx = 60; break;
    case Direction::上边: dy = 60; break;
    case Direction::下边: dy = -60; break;
    }
    swipe(slide.tile, dx, dy);
}

int MhxwStage::storedTime() { return storedInt("time4"); }

void MhxwStage::setTime(int seconds) { TimeManager::nInstace->SetTimer(4, seconds); }

std::string MhxwStage::shownTime() { return app_->text("Canvas/TimeBox/timeTxt"); }

int MhxwStage::advertRequests() { return static_cast<int>(app_->events("AdGain").size()); }

void MhxwStage::press(const std::string& button) {
    const std::string phase = button == "StartBtn" ? "mpckImgPanel" : "yxPanel";
    ASSERT_TRUE(app_->tap("Canvas/mtPanel/" + phase + "/" + button));
}

std::string MhxwStage::overText(const std::string& name) { return app_->text("Canvas/OverPanel/" + name); }

NearlySolved OneSlideFromSolved(int n) {
    Board board{n, {}};
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) board.colors.push_back(y);
    // For n = 4 the rows 0000, 1111, 2222, 3333 become 0300, 1011, 2122, 3233; sliding the same
    // column up undoes it.
    mhxw::ApplySlide(board, {{1, 0}, Direction::下边});
    return {board, {{1, 0}, Direction::上边}};
}

Board BoardOf(const std::vector<std::string>& rows) {
    // n is the number of rows, so each string needs that many digits: {"01", "10"} gives n = 2 and
    // the colours 0, 1, 1, 0.
    Board board{static_cast<int>(rows.size()), {}};
    for (const std::string& row : rows)
        for (char c : row) board.colors.push_back(c - '0');
    return board;
}

}  // namespace mhxw_test
