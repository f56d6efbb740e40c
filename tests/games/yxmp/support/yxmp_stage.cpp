/*
 * Drives the real game scene for tests by turning cells and directions into pointer events. The
 * constructor prepares the files and options, starts the program and runs a few frames. After that
 * a swipe goes from a cell to the piece on it, to its centre in window pixels, to a press and
 * release in the event queue, and takes effect as frames run. Pieces and stage data are read
 * through the game's static instances, so a YxmpStage has to be alive first. The free functions at
 * the end convert between row pictures and stage data.
 */
#include "tests/games/yxmp/support/yxmp_stage.h"

#include "engine/runtime/locate.h"
#include "engine/ui/event_system.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/stage_control.h"
#include "games/yxmp/stage_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace yxmp_test {

namespace fs = std::filesystem;

// The replaced resources are made before the app because its options take their path, and as
// resources_ is declared first it also outlives app_. With no stage replaced or removed, the app
// keeps its default resources.
YxmpStage::YxmpStage(StageSetup setup) : adverts_(setup.adsOff) {
    if (!setup.stages.empty() || !setup.removed.empty())
        resources_ = std::make_unique<testing_support::FixtureResources>(
            "YXMP/Config", testing_support::NumberedFiles{"Stage", ".txt"}, setup.stages, setup.removed);
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 3;
        o.server = o.geo = setup.server;
        o.width = setup.width;
        o.height = setup.height;
        if (!setup.dataDir.empty()) o.dataDir = setup.dataDir;
        if (resources_) o.resources = resources_->path();
        if (setup.authoring) o.authoring = *setup.authoring;
        // A data directory passed in that already holds settings keeps them, so a test can start
        // again on the progress of an earlier run; setup.settings is then ignored.
        if (setup.dataDir.empty() || !fs::exists(o.dataDir / "settings.json"))
            std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);
}

// A reference to the live data, not a copy, so a test's changes reach the running game.
yxmp::StageData& YxmpStage::data() { return *yxmp::DataHandler::Instance->data; }

// Goes by the piece's own xindex and yindex, not by its place on screen. Entries without an object
// or without an OprItem are skipped.
yxmp::OprItem* YxmpStage::pieceAt(Cell c) {
    for (const auto& item : yxmp::StageControl::Instance->item_list)
        if (engine::GameObject* o = item.get())
            if (auto* piece = o->getComponent<yxmp::OprItem>(); piece && piece->xindex == c.x && piece->yindex == c.y)
                return piece;
    return nullptr;
}

namespace {

void queue(engine::EventSystem& events, engine::InputEvent::Kind kind, engine::Vec2 at) {
    engine::InputEvent e;
    e.pos = at;
    e.kind = kind;
    events.queue(e);
}

// `from` moved `pixels` window pixels (y down) in direction `d`.
engine::Vec2 Toward(engine::Vec2 from, Direction d, float pixels) {
    // With y growing downwards, Up subtracts: (100, 200) moved 36 pixels Up ends at (100, 164).
    engine::Vec2 end = from;
    switch (d) {
        case Direction::Left:
            end.x -= pixels;
            break;
        case Direction::Right:
            end.x += pixels;
            break;
        case Direction::Up:
            end.y -= pixels;
            break;
        case Direction::Down:
            end.y += pixels;
            break;
    }
    return end;
}

}  // namespace

// Runs no frame itself, so several drags can pile up; the caller must run one afterwards.
void YxmpStage::queuePointer(engine::Vec2 down, engine::Vec2 up) {
    auto& events = app_->program().runtime().events();
    queue(events, engine::InputEvent::Kind::PointerMove, down);
    queue(events, engine::InputEvent::Kind::PointerDown, down);
    queue(events, engine::InputEvent::Kind::PointerMove, up);
    queue(events, engine::InputEvent::Kind::PointerUp, up);
}

// Unlike queuePointer, runs a frame between press and release, so the scene sees them in separate
// frames.
void YxmpStage::pointer(engine::Vec2 down, engine::Vec2 up) {
    auto& events = app_->program().runtime().events();
    queue(events, engine::InputEvent::Kind::PointerMove, down);
    queue(events, engine::InputEvent::Kind::PointerDown, down);
    app_->frames(1);
    queue(events, engine::InputEvent::Kind::PointerMove, up);
    queue(events, engine::InputEvent::Kind::PointerUp, up);
    app_->frames(1);
}

// A failed ASSERT returns from this function alone; a caller that must stop too wraps the call in
// ASSERT_NO_FATAL_FAILURE.
void YxmpStage::swipe(Cell c, Direction d, float pixels) {
    yxmp::OprItem* piece = pieceAt(c);
    ASSERT_NE(piece, nullptr) << "no piece on " << c.x << "," << c.y;
    auto& runtime = app_->program().runtime();
    const auto centre = engine::screenCenterOf(app_->world(), runtime.viewport(), piece->gameObject());
    ASSERT_TRUE(centre) << "the piece on " << c.x << "," << c.y << " is not on screen";
    pointer(*centre, Toward(*centre, d, pixels));  // window pixels, y down
}

void YxmpStage::swipesInOneFrame(const std::vector<std::pair<Cell, Direction>>& swipes, float pixels) {
    auto& runtime = app_->program().runtime();
    const int X = data().X();
    for (const auto& [c, d] : swipes) {
        // Aims at the cell, since a piece due there through an earlier swipe has not moved yet.
        // Cells are numbered row by row: with X = 6, cell (2, 3) is MapItem20.
        engine::GameObject* cell =
            app_->world().find("Canvas/StagePanel/MapPanel/MapItem" + std::to_string(c.y * X + c.x));
        ASSERT_NE(cell, nullptr) << "no cell " << c.x << "," << c.y;
        const auto centre = engine::screenCenterOf(app_->world(), runtime.viewport(), *cell);
        ASSERT_TRUE(centre);
        queuePointer(*centre, Toward(*centre, d, pixels));
    }
    app_->frames(1);
}

void YxmpStage::pressAndRelease(Cell c) {
    yxmp::OprItem* piece = pieceAt(c);
    ASSERT_NE(piece, nullptr);
    auto& runtime = app_->program().runtime();
    const auto centre = engine::screenCenterOf(app_->world(), runtime.viewport(), piece->gameObject());
    ASSERT_TRUE(centre);
    pointer(*centre, *centre);
}

void YxmpStage::play(int level, float seconds) {
    game().PlayChose(level);
    app_->frames(1);
    if (seconds > 0) app_->wait(seconds);
}

// Each swipe looks its piece up afresh, so a cell is where the piece stands after the swipes
// before it.
void YxmpStage::playSwipes(const std::vector<std::pair<Cell, Direction>>& swipes) {
    for (const auto& [c, d] : swipes) swipe(c, d);
}

bool YxmpStage::passShown() { return app_->active("Canvas/PassPanel"); }

yxmp::StageData StageOf(const std::vector<std::string>& maps, const std::vector<std::string>& nums) {
    const int Y = static_cast<int>(maps.size());
    // The first row sets the width; every other row, and nums as well, must be at least as large,
    // as the indexing below is unchecked. No rows give a 0 by 0 stage.
    const int X = Y ? static_cast<int>(maps[0].size()) : 0;
    yxmp::StageData stage(X, Y);
    for (int y = 0; y < Y; ++y)
        for (int x = 0; x < X; ++x) {
            const char m = maps[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const char n = nums[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            stage.maps.at(x, y) = m == '#' ? -1 : m == '.' ? 0 : m - '0';
            stage.nums.at(x, y) = n == '.' ? 0 : n - '0';
        }
    // The pieces in play begin on the starting places given by nums.
    stage.oprs = stage.nums;
    return stage;
}

std::string StageText(const std::vector<std::string>& maps, const std::vector<std::string>& nums) {
    return yxmp::WriteStage(StageOf(maps, nums));
}

std::vector<std::string> Picture(const yxmp::Grid& oprs) {
    std::vector<std::string> rows(static_cast<std::size_t>(oprs.Y()),
                                  std::string(static_cast<std::size_t>(oprs.X()), '.'));
    // Keeps the last digit only, so a piece 12 shows as '2'; a value of 0 or less stays '.'.
    for (int x = 0; x < oprs.X(); ++x)
        for (int y = 0; y < oprs.Y(); ++y)
            if (const int v = oprs.at(x, y); v > 0)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = static_cast<char>('0' + v % 10);
    return rows;
}

}  // namespace yxmp_test
