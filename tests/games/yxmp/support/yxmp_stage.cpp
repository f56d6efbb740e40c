/*
 * Starts the real program with a prepared setup and drives its scene through queued pointer
 * events, one frame at a time. A swipe finds the piece on a cell, turns its place into window
 * pixels and sends a press and a release through the runtime, so the game's own input handling
 * makes the move. Pieces and stage data are read from the game's singletons, so a stage must be
 * loaded before they are asked for. The free functions turn rows of characters into stages and
 * grids back into rows, which lets tests write and compare boards as pictures.
 */
#include "tests/games/yxmp/support/yxmp_stage.h"

#include "engine/runtime/locate.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/stage_control.h"
#include "games/yxmp/stage_file.h"

#include <gtest/gtest.h>

#include <fstream>

namespace yxmp_test {

namespace fs = std::filesystem;

// Replacement resources are made only when the setup changes a stage file, and before the app,
// whose options take their path. The app is the last member declared and so the first destroyed,
// while those resources still exist.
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
        // A settings file already in a given data directory is kept, so a second start there sees
        // what the first one stored.
        if (setup.dataDir.empty() || !fs::exists(o.dataDir / "settings.json"))
            std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);
}

yxmp::StageData& YxmpStage::data() { return *yxmp::DataHandler::Instance->data; }

// Scans the scene's list and passes over empty entries and objects without the piece component.
// The cell is compared with the piece's current indices, so after a move ask for the new cell.
yxmp::OprItem* YxmpStage::pieceAt(Cell c) {
    for (const auto& item : yxmp::StageControl::Instance->item_list)
        if (engine::GameObject* o = item.get())
            if (auto* piece = o->getComponent<yxmp::OprItem>(); piece && piece->xindex == c.x && piece->yindex == c.y)
                return piece;
    return nullptr;
}

// Press and release go out in separate frames, each after a move to its point, so the game sees
// the pointer arrive, go down, travel and come up in order.
void YxmpStage::pointer(engine::Vec2 down, engine::Vec2 up) {
    auto& runtime = app_->program().runtime();
    engine::InputEvent e;
    e.pos = down;
    e.kind = engine::InputEvent::Kind::PointerMove;
    runtime.events().queue(e);
    e.kind = engine::InputEvent::Kind::PointerDown;
    runtime.events().queue(e);
    app_->frames(1);
    e.pos = up;
    e.kind = engine::InputEvent::Kind::PointerMove;
    runtime.events().queue(e);
    e.kind = engine::InputEvent::Kind::PointerUp;
    runtime.events().queue(e);
    app_->frames(1);
}

// The centre is looked up on every call, since pieces move. With the default 36 pixels, a swipe up
// from (100, 200) ends at (100, 164). A failed ASSERT leaves only this function, so a caller that
// must stop has to check for it.
void YxmpStage::swipe(Cell c, Direction d, float pixels) {
    yxmp::OprItem* piece = pieceAt(c);
    ASSERT_NE(piece, nullptr) << "no piece on " << c.x << "," << c.y;
    auto& runtime = app_->program().runtime();
    const auto centre = engine::screenCenterOf(app_->world(), runtime.viewport(), piece->gameObject());
    ASSERT_TRUE(centre) << "the piece on " << c.x << "," << c.y << " is not on screen";
    engine::Vec2 end = *centre;  // window pixels, y down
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
    pointer(*centre, end);
}

void YxmpStage::pressAndRelease(Cell c) {
    yxmp::OprItem* piece = pieceAt(c);
    ASSERT_NE(piece, nullptr);
    auto& runtime = app_->program().runtime();
    const auto centre = engine::screenCenterOf(app_->world(), runtime.viewport(), piece->gameObject());
    ASSERT_TRUE(centre);
    // Both ends are the same point, so the press has no travel and no direction.
    pointer(*centre, *centre);
}

void YxmpStage::play(int level, float seconds) {
    game().PlayChose(level);
    app_->frames(1);
    if (seconds > 0) app_->wait(seconds);
}

// Each cell is where the piece stands at that moment, after the swipes before it.
void YxmpStage::playSwipes(const std::vector<std::pair<Cell, Direction>>& swipes) {
    for (const auto& [c, d] : swipes) swipe(c, d);
}

bool YxmpStage::passShown() { return app_->active("Canvas/PassPanel"); }

// The width comes from the first row of `maps`; the other rows and all of `nums` are indexed
// without a check and must be at least as large. Maps {"1#", ".2"} give 1 at (0, 0), -1 at (1, 0),
// 0 at (0, 1) and 2 at (1, 1).
yxmp::StageData StageOf(const std::vector<std::string>& maps, const std::vector<std::string>& nums) {
    const int Y = static_cast<int>(maps.size());
    const int X = Y ? static_cast<int>(maps[0].size()) : 0;
    yxmp::StageData stage(X, Y);
    for (int y = 0; y < Y; ++y)
        for (int x = 0; x < X; ++x) {
            const char m = maps[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            const char n = nums[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
            stage.maps.at(x, y) = m == '#' ? -1 : m == '.' ? 0 : m - '0';
            stage.nums.at(x, y) = n == '.' ? 0 : n - '0';
        }
    // Play starts with the pieces on their dealt cells.
    stage.oprs = stage.nums;
    return stage;
}

std::string StageText(const std::vector<std::string>& maps, const std::vector<std::string>& nums) {
    return yxmp::WriteStage(StageOf(maps, nums));
}

// Only the last digit of a piece is drawn, so 12 shows as '2' and can't be told from piece 2.
// Holes look like empty cells, as the grid of pieces alone is read.
std::vector<std::string> Picture(const yxmp::Grid& oprs) {
    std::vector<std::string> rows(static_cast<std::size_t>(oprs.Y()),
                                  std::string(static_cast<std::size_t>(oprs.X()), '.'));
    for (int x = 0; x < oprs.X(); ++x)
        for (int y = 0; y < oprs.Y(); ++y)
            if (const int v = oprs.at(x, y); v > 0)
                rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = static_cast<char>('0' + v % 10);
    return rows;
}

}  // namespace yxmp_test
