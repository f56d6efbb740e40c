// A drawn line replayed: a stroke through several points, from a script and
// from the test driver, reaches a handler as one press, moves through every
// point in order, and one release, in a window that letterboxes the content.
#include "app/script.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

struct PointerNote {
    char what;  // D down, B begin drag, M drag, E end drag, U up
    Vec2 at;    // window pixels
};

// Notes every press, drag and release that reaches its object.
class PointerJournal : public engine::Component {
public:
    std::string typeName() const override { return "PointerJournal"; }
    std::vector<PointerNote>* notes = nullptr;

    unsigned pointerEvents() const override { return engine::kPointerDown | engine::kPointerUp | engine::kPointerDrag; }
    void onPointerDown(const engine::PointerEvent& e) override { note('D', e); }
    void onBeginDrag(const engine::PointerEvent& e) override { note('B', e); }
    void onDrag(const engine::PointerEvent& e) override { note('M', e); }
    void onEndDrag(const engine::PointerEvent& e) override { note('E', e); }
    void onPointerUp(const engine::PointerEvent& e) override { note('U', e); }

private:
    void note(char what, const engine::PointerEvent& e) { notes->push_back({what, e.position}); }
};

// Five points in reference pixels (y down): a hook round the board.
const std::vector<Vec2> kLine = {{100, 200}, {600, 200}, {600, 1100}, {150, 1100}, {360, 640}};

struct Driver {
    const char* name;
    std::function<void(testing_support::TestApp&)> draw;
};

void ByScript(testing_support::TestApp& app) {
    std::string text = "# a hook\nstroke 0.5";
    for (Vec2 p : kLine) text += " " + std::to_string(p.x) + " " + std::to_string(p.y);
    ScriptRunner runner;
    std::string error;
    ASSERT_TRUE(runner.parse(text + "\n", error)) << error;
    while (runner.beforeFrame(app.program()) == ScriptRunner::Status::Running) app.frames(1);
    EXPECT_TRUE(runner.error().empty()) << runner.error();
}

TEST(StrokeTest, FivePointsReachAHandlerAsOnePressMovesAndOneRelease) {
    const Driver drivers[] = {{"script", ByScript}, {"test driver", [](auto& app) { app.stroke(kLine, 0.5f); }}};
    for (const Driver& driver : drivers) {
        SCOPED_TRACE(driver.name);
        testing_support::TestApp app([](ProgramOptions& o) {
            o.width = 1000;  // bars left and right
            o.height = 1000;
        });
        std::vector<PointerNote> notes;
        app.openScene([&notes](engine::World& world) {
            auto& canvas = engine::createCanvas(world, "Canvas");
            engine::GameObject& pad = world.createObject("Pad", &canvas.gameObject());
            engine::placeRect(pad, {0, 0}, engine::kReferenceResolution);
            pad.addComponent<engine::Image>();
            pad.addComponent<PointerJournal>().notes = &notes;
        });
        driver.draw(app);

        std::string kinds;
        for (const PointerNote& n : notes) kinds += n.what;
        // One press, the drag begun at the first move, moves, one release (and the drag's end).
        ASSERT_GE(kinds.size(), 5u) << kinds;
        EXPECT_EQ(kinds.substr(0, 3), "DBM") << kinds;
        EXPECT_EQ(kinds.substr(kinds.size() - 2), "UE") << kinds;
        EXPECT_EQ(kinds.find_first_not_of('M', 2), kinds.size() - 2) << kinds;
        auto window = [&](Vec2 reference) { return app.program().runtime().referenceToScreen(reference); };
        auto near = [](Vec2 a, Vec2 b) { return (a - b).length() < 1e-3f; };
        EXPECT_TRUE(near(notes.front().at, window(kLine.front())));
        EXPECT_TRUE(near(notes[notes.size() - 2].at, window(kLine.back())));
        // Every point is passed exactly, in order, among the moves.
        std::size_t next = 1;
        for (const PointerNote& n : notes)
            if (n.what == 'M' && next < kLine.size() && near(n.at, window(kLine[next]))) ++next;
        EXPECT_EQ(next, kLine.size()) << "passed only the first " << next << " points";
        EXPECT_GE(std::count(kinds.begin(), kinds.end(), 'M'), 15) << "0.5 s at 30 frames a second moves every frame";
    }
}

}  // namespace
