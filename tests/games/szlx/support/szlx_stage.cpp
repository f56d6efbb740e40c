/*
 * Drives a number-line puzzle scene from tests. The constructor prepares options, stored settings
 * and optional stage files, then runs the first frames. Cell helpers turn an index into a
 * reference point, and pointer helpers queue events there, which take effect once frames are run.
 * The last point sent is remembered so that a release needs no position.
 */
#include "tests/games/szlx/support/szlx_stage.h"

#include "engine/runtime/locate.h"

#include <gtest/gtest.h>

#include <fstream>

namespace szlx_test {

SzlxStage::SzlxStage(StageSetup setup) : adverts_(setup.adsOff) {
    // With nothing to replace or remove, resources_ stays null and the program keeps its default
    // resource path.
    if (!setup.stages.empty() || !setup.missing.empty())
        resources_ = std::make_unique<testing_support::FixtureResources>(
            "SZLX/Stage", testing_support::NumberedFiles{"Stage", ".txt"}, setup.stages, setup.missing);
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 8;
        o.server = o.geo = setup.server;
        o.width = setup.width;
        o.height = setup.height;
        if (resources_) o.resources = resources_->path();
        if (setup.authoring) o.authoring = *setup.authoring;
        // The temporary stream closes at the end of this statement, so the settings are fully
        // written before the callback returns.
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);  // GameControl starts and shows its level
}

void SzlxStage::play(int level) {
    game().PlayChose(level);
    app_->frames(1);
}

szlx::ItemData* SzlxStage::cell(int index) {
    for (const auto& item : creater().ItemList)
        if (item && item->ItemIndex == index) return item.get();
    return nullptr;
}

// A failed lookup records a non-fatal failure and returns the origin, so the calling test carries
// on with that point.
engine::Vec2 SzlxStage::at(int index) {
    szlx::ItemData* item = cell(index);
    EXPECT_NE(item, nullptr) << "no cell " << index;
    if (!item) return {};
    auto& runtime = app_->program().runtime();
    const engine::Rect view = runtime.viewport();
    // The centre is in window pixels. In a 450 × 800 view at the window's origin, (225, 400)
    // becomes (360, 640).
    const auto centre = engine::screenCenterOf(app_->world(), view, item->gameObject());
    EXPECT_TRUE(centre) << "cell " << index << " is not on screen";
    if (!centre) return {};
    // Window pixels back to reference pixels.
    return {(centre->x - view.x) * 720.0f / view.w, (centre->y - view.y) * 1280.0f / view.h};
}

// Only queues the event; callers run the frames, which lets several events share one frame.
void SzlxStage::pointer(engine::InputEvent::Kind kind, engine::Vec2 reference) {
    engine::InputEvent e;
    e.kind = kind;
    e.pos = app_->program().runtime().referenceToScreen(reference);
    app_->program().runtime().events().queue(e);
    last_ = reference;
}

void SzlxStage::pressAt(engine::Vec2 reference, int frames) {
    pointer(engine::InputEvent::Kind::PointerMove, reference);
    pointer(engine::InputEvent::Kind::PointerDown, reference);
    app_->frames(frames);
}

void SzlxStage::moveToPoint(engine::Vec2 reference, int frames) {
    pointer(engine::InputEvent::Kind::PointerMove, reference);
    app_->frames(frames);
}

void SzlxStage::press(int index, int frames) { pressAt(at(index), frames); }
void SzlxStage::moveTo(int index, int frames) { moveToPoint(at(index), frames); }

void SzlxStage::release(int frames) {
    pointer(engine::InputEvent::Kind::PointerUp, last_);
    app_->frames(frames);
}

void SzlxStage::moveToAndRelease(int index) {
    const engine::Vec2 p = at(index);
    pointer(engine::InputEvent::Kind::PointerMove, p);
    pointer(engine::InputEvent::Kind::PointerUp, p);
    app_->frames(1);
}

void SzlxStage::tapInOneFrame(int index) {
    const engine::Vec2 p = at(index);
    pointer(engine::InputEvent::Kind::PointerMove, p);
    pointer(engine::InputEvent::Kind::PointerDown, p);
    pointer(engine::InputEvent::Kind::PointerUp, p);
    app_->frames(1);
}

void SzlxStage::releaseAndPress(int index) {
    // Must come before the move, which overwrites last_: the old press ends where the pointer was,
    // not on the new cell.
    pointer(engine::InputEvent::Kind::PointerUp, last_);
    const engine::Vec2 p = at(index);
    pointer(engine::InputEvent::Kind::PointerMove, p);
    pointer(engine::InputEvent::Kind::PointerDown, p);
    app_->frames(1);
}

void SzlxStage::pressKey(const std::string& name) {
    app_->pressKey(name);
    app_->frames(2);
}

void SzlxStage::drawLine(const std::vector<int>& cells) {
    std::vector<engine::Vec2> points;
    for (int c : cells) points.push_back(at(c));
    const float dt = static_cast<float>(app_->program().options().dt);
    // One dt for each gap between cells: four cells take 3 dt. The floor of 2 gives a single cell
    // one dt and keeps the unsigned subtraction from wrapping on an empty list.
    app_->stroke(points, dt * static_cast<float>(std::max<std::size_t>(cells.size(), 2) - 1));
}

std::vector<szlx::Line> SzlxStage::lines() {
    std::vector<szlx::Line> out;
    for (const auto& line : board().line_list) {
        szlx::Line cells;
        // An empty slot becomes -1, so later cells keep their positions in the line.
        for (const auto& item : line) cells.push_back(item ? item->ItemIndex : -1);
        out.push_back(cells);
    }
    return out;
}

std::string StageText(int xcount, int ycount, const std::vector<int>& values) {
    // The number of values is not checked against xcount × ycount, so a test can also build a
    // mismatched stage.
    return nlohmann::json{{"xcount", xcount}, {"ycount", ycount}, {"value", values}}.dump();
}

}  // namespace szlx_test
