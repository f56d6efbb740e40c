// Pointer routing and the widgets, driven through a headless runtime exactly
// as the program drives them.
#include "engine/backends/headless_backend.h"
#include "engine/runtime/locate.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_rect.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::InputEvent;
using engine::Vec2;

// Each test gets a fresh world with one root canvas and a 360 by 640 window. Tests queue input on
// the backend and then run a frame, and the checks read the state that frame left behind. Nothing
// injected is seen by the widgets until frame() runs.
class UiInputTest : public ::testing::Test {
protected:
    // The runtime is built from the world and the backend, so both must be declared before it
    // below: members are built in declaration order and destroyed in reverse.
    UiInputTest() : backend({360, 640}), runtime(world, backend) {
        canvas = &engine::createCanvas(world, "Canvas").gameObject();
    }
    // Without a parent the element goes directly under the root canvas. The Image gives it a
    // graphic for the pointer to hit, so a test adds only the behaviour it needs.
    GameObject& element(const std::string& name, Vec2 pos, Vec2 size, GameObject* parent = nullptr) {
        GameObject& o = world.createObject(name, parent ? parent : canvas);
        engine::placeRect(o, pos, size);
        o.addComponent<engine::Image>();
        return o;
    }
    void frame() { runtime.frame(1.0f / 30); }
    // The result is in window pixels, the same space as injected pointer positions. It is
    // dereferenced unchecked, so the object must have a centre on screen; tests run a frame after
    // building their elements and before asking.
    Vec2 centreOf(GameObject& o) { return *engine::screenCenterOf(world, runtime.viewport(), o); }
    void send(InputEvent::Kind kind, Vec2 pos) {
        InputEvent e;
        e.kind = kind;
        e.pos = pos;
        backend.inject(e);
    }
    // Press and release fall in separate frames, so widgets pass through a held state between
    // them.
    void tap(Vec2 pos) {
        send(InputEvent::Kind::PointerDown, pos);
        frame();
        send(InputEvent::Kind::PointerUp, pos);
        frame();
    }
    // The pointer moves in equal parts, one frame each. With 6 steps the first move is at 1/6 of
    // the way and the last lands exactly on the end point, so the release adds no further
    // movement. steps must be at least 1 for any move to be sent.
    void drag(Vec2 from, Vec2 to, int steps = 6) {
        send(InputEvent::Kind::PointerDown, from);
        frame();
        for (int i = 1; i <= steps; ++i) {
            send(InputEvent::Kind::PointerMove, lerp(from, to, float(i) / steps));
            frame();
        }
        send(InputEvent::Kind::PointerUp, to);
        frame();
    }

    // Keep this order: the runtime holds on to the two members above it in use and must be
    // destroyed before them.
    engine::World world;
    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    GameObject* canvas = nullptr;
};

TEST_F(UiInputTest, TapGoesToTheTopmostElementAndBubblesToItsButton) {
    int below = 0, above = 0;
    GameObject& back = element("Back", {0, 0}, {400, 400});
    back.addComponent<engine::Button>().onClick.add([&] { ++below; });
    GameObject& front = element("Front", {0, 0}, {200, 200});
    front.addComponent<engine::Button>().onClick.add([&] { ++above; });
    element("Label", {0, 0}, {100, 100}, &front);  // a child with a graphic, no handler
    frame();
    // Label covers the centre of Front and is hit first. It has no handler, so the tap climbs to
    // its parent's button, while Back, a sibling underneath, gets nothing.
    tap(centreOf(front));
    EXPECT_EQ(above, 1);
    EXPECT_EQ(below, 0);
    // The canvas has two units to a window pixel here, so 60 pixels are 120 units: past Front's
    // half height of 100 but within Back's 200.
    tap(centreOf(back) + Vec2{0, 60});  // outside Front, inside Back (window pixels)
    EXPECT_EQ(below, 1);
}

// A quick tap on a slow frame brings the press and the release at once: the
// frame still reports a press that began in it, where it began.
TEST_F(UiInputTest, APressAndReleaseInOneFrameIsAPressOfThatFrame) {
    auto* events = world.system<engine::EventSystem>();
    ASSERT_NE(events, nullptr);
    send(InputEvent::Kind::PointerDown, {100, 200});
    // The release is a few pixels away from the press, so the position check below can tell which
    // of the two was reported.
    send(InputEvent::Kind::PointerUp, {104, 203});
    frame();
    EXPECT_TRUE(events->pointerPressedThisFrame());
    EXPECT_FALSE(events->pointerHeld());
    EXPECT_EQ(events->pointerPressPosition(), (Vec2{100, 200}));
    // A frame without new input must clear the press flag.
    frame();
    EXPECT_FALSE(events->pointerPressedThisFrame());

    send(InputEvent::Kind::PointerDown, {50, 60});
    frame();
    frame();  // still held: the press belongs to the frame it began in only
    EXPECT_TRUE(events->pointerHeld());
    EXPECT_FALSE(events->pointerPressedThisFrame());
}

TEST_F(UiInputTest, InactiveOrNonInteractableButtonsTakeNoTaps) {
    int clicks = 0;
    GameObject& o = element("Btn", {0, 0}, {200, 100});
    auto& btn = o.addComponent<engine::Button>();
    btn.onClick.add([&] { ++clicks; });
    frame();
    // The position is taken while the button is active and reused for all three taps, so they
    // differ only in the button's state.
    Vec2 at = centreOf(o);
    btn.setInteractable(false);
    tap(at);
    // Interactable is restored before the object is switched off, so the second tap tests
    // inactivity alone.
    btn.setInteractable(true);
    o.setActive(false);
    tap(at);
    EXPECT_EQ(clicks, 0);
    o.setActive(true);
    // The same tap now counts, which shows that the earlier zero came from the button's state and
    // not from a missed position.
    tap(at);
    EXPECT_EQ(clicks, 1);
}

TEST_F(UiInputTest, PressTintsTheButtonUntilRelease) {
    GameObject& o = element("Btn", {0, 0}, {200, 100});
    o.addComponent<engine::Button>();
    frame();
    auto* image = o.getComponent<engine::Image>();
    send(InputEvent::Kind::PointerDown, centreOf(o));
    frame();
    // One frame after the press the red factor must already be below its full value of 1.
    EXPECT_LT(image->stateTint.r, 1.0f);
    send(InputEvent::Kind::PointerUp, centreOf(o));
    frame();
    EXPECT_FALSE(o.getComponent<engine::Button>()->pressed());
}

TEST_F(UiInputTest, ScrollViewDragsItsContentWithinLimitsAndTapsAreNotClicksAfterADrag) {
    GameObject& view = element("Scroll", {0, 0}, {300, 400});
    view.addComponent<engine::RectMask>();
    GameObject& content = world.createObject("Content", &view);
    auto& rt = content.addComponent<engine::RectTransform>();
    // Anchor and pivot both sit at the top centre, so an anchored position of 0 puts the content's
    // top edge on the view's top edge. That is the normalized position 1 expected below.
    rt.anchorAt({0.5f, 1});
    rt.pivot = {0.5f, 1};
    rt.sizeDelta = {300, 1200};
    rt.setAnchoredPosition({0, 0});
    int clicks = 0;
    GameObject& item = element("Item", {0, -100}, {280, 100}, &content);
    item.addComponent<engine::Button>().onClick.add([&] { ++clicks; });
    auto& scroll = view.addComponent<engine::ScrollRect>();
    scroll.content.reset(&rt);
    // Without inertia the content should move only with the pointer, so the expected positions
    // follow from the drag distances alone.
    scroll.inertia = false;
    frame();
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1);

    // The view is 200 window pixels tall here; each drag moves 160 of them
    // (320 canvas units) within it.
    Vec2 c = centreOf(view), up{0, -80}, down{0, 80};
    drag(c + down, c + up);  // finger moves up: the list scrolls down
    EXPECT_EQ(clicks, 0) << "a drag that began on a button is not a tap";
    // The content is 1200 units tall and the view 400, which leaves 800 to scroll. One drag of 320
    // units therefore goes from 1 to 0.6.
    EXPECT_NEAR(scroll.verticalNormalizedPosition(), 1 - 320.0f / 800, 1e-3);
    drag(c + up, c + down);
    // The drag before this one already covers the 320 units back to the top, so this one pushes
    // wholly against the limit.
    drag(c + up, c + down);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 1) << "never beyond the top";
    // Three drags ask for 960 units where 800 are available, so the third must stop at the bottom.
    for (int i = 0; i < 3; ++i) drag(c + down, c + up);
    EXPECT_FLOAT_EQ(scroll.verticalNormalizedPosition(), 0) << "never beyond the bottom";
}

TEST_F(UiInputTest, TextEntryMasksLimitsAndEndsOnReturn) {
    GameObject& o = element("Entry", {0, 0}, {300, 80});
    GameObject& label = world.createObject("Text", &o);
    label.addComponent<engine::RectTransform>().stretch();
    auto& text = label.addComponent<engine::Text>();
    auto& entry = o.addComponent<engine::InputField>();
    entry.textComponent.reset(&text);
    entry.contentType = engine::InputField::ContentType::Password;
    entry.characterLimit = 4;
    std::string ended;
    entry.onEndEdit.add([&](const std::string& s) { ended = s; });
    frame();

    InputEvent typed;
    typed.kind = InputEvent::Kind::Text;
    typed.text = "12";
    backend.inject(typed);  // no focus yet: ignored
    frame();
    EXPECT_EQ(entry.text(), "");

    tap(centreOf(o));
    EXPECT_TRUE(entry.isFocused());
    // Seven characters arrive in one event with a limit of 4, so the field must keep the part that
    // fits instead of refusing the whole text. The kept part is 8 bytes in UTF-8, three for each
    // Chinese character and one for each digit.
    typed.text = "密码12345";
    backend.inject(typed);
    frame();
    EXPECT_EQ(entry.text(), "密码12") << "the limit counts characters, not bytes";
    // The label shows the mask while text() returns the real characters. Only the first four
    // places are compared while the field has focus; after Return the whole label is.
    EXPECT_EQ(text.text.substr(0, 4), "****");
    InputEvent key;
    key.kind = InputEvent::Kind::Key;
    key.key = "Backspace";
    backend.inject(key);
    key.key = "Return";
    // Backspace and Return reach the field in the same frame and must be handled in order: the
    // deletion comes first, so the end-of-edit callback receives three characters.
    backend.inject(key);
    frame();
    EXPECT_FALSE(entry.isFocused());
    EXPECT_EQ(ended, "密码1");
    EXPECT_EQ(text.text, "***");
}

TEST_F(UiInputTest, TogglesOfAGroupExcludeEachOther) {
    auto& group = canvas->addComponent<engine::ToggleGroup>();
    std::vector<engine::Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        auto& t = element(std::string("T").append(std::to_string(i)), {-100.0f + 100 * i, 0}, {80, 80}).addComponent<engine::Toggle>();
        // The link is made in both directions: the toggle knows its group and the group lists its
        // toggles.
        t.group.reset(&group);
        group.toggles.emplace_back(&t);
        toggles.push_back(&t);
    }
    toggles[0]->setIsOn(true);
    frame();
    tap(centreOf(toggles[2]->gameObject()));
    EXPECT_FALSE(toggles[0]->isOn());
    EXPECT_TRUE(toggles[2]->isOn());
    // A second tap on the toggle that is on would normally turn it off; within the group it has to
    // stay on.
    tap(centreOf(toggles[2]->gameObject()));
    EXPECT_TRUE(toggles[2]->isOn()) << "the group keeps one on";
}

TEST_F(UiInputTest, CanvasesStackBySortOrder) {
    int lower = 0, upper = 0;
    auto& top = engine::createCanvas(world, "Top", 10).gameObject();
    GameObject& a = element("A", {0, 0}, {200, 200});
    a.addComponent<engine::Button>().onClick.add([&] { ++lower; });
    GameObject& b = world.createObject("B", &top);
    engine::placeRect(b, {0, 0}, {200, 200});
    b.addComponent<engine::Image>();
    b.addComponent<engine::Button>().onClick.add([&] { ++upper; });
    frame();
    // A and B cover the same rectangle on different canvases, so the centre of A is also the
    // centre of B and only the canvas order decides.
    tap(centreOf(a));
    EXPECT_EQ(upper, 1);
    EXPECT_EQ(lower, 0);
    // With its canvas inactive, B no longer blocks the pointer and the same tap reaches A.
    top.setActive(false);
    tap(centreOf(a));
    EXPECT_EQ(lower, 1);
}

// Keys held by an overlay: only the latest living holder reads them; a
// holder destroyed or released gives them back to the one before, then to all.
TEST_F(UiInputTest, KeysGoToTheLatestLivingHolderAlone) {
    auto& events = runtime.events();
    // The Image components serve here only as identities for key holders; their pictures and
    // positions play no part.
    engine::Component& scene = *element("Scene", {0, 0}, {10, 10}).getComponent<engine::Image>();
    GameObject& firstOverlay = element("First", {0, 0}, {10, 10});
    GameObject& secondOverlay = element("Second", {0, 0}, {10, 10});
    engine::Component& first = *firstOverlay.getComponent<engine::Image>();
    engine::Component& second = *secondOverlay.getComponent<engine::Image>();
    auto press = [&] {
        InputEvent key;
        key.kind = InputEvent::Kind::Key;
        key.key = "Escape";
        backend.inject(key);
        frame();
    };
    // The three answers are compared together, so each check also proves who did not get the key.
    // The defaulted comparison is what EXPECT_EQ uses.
    struct Seen {
        bool anyone, scene, first;
        bool operator==(const Seen&) const = default;
    };
    // The second holder is left out because it is destroyed halfway through, and asking on its
    // behalf afterwards would use a dead reference.
    auto seen = [&] {
        return Seen{events.keyPressed("Escape"), events.keyPressedFor(scene, "Escape"),
                    events.keyPressedFor(first, "Escape")};
    };

    events.holdKeys(first);
    events.holdKeys(second);
    press();
    EXPECT_EQ(seen(), (Seen{false, false, false})) << "the latest holder only";
    EXPECT_TRUE(events.keyPressedFor(second, "Escape"));
    world.destroy(secondOverlay);
    // A frame passes between the destruction and the next key press, so the press meets a world
    // without the second holder.
    frame();
    press();
    EXPECT_EQ(seen(), (Seen{false, false, true})) << "the one before, once the latest is gone";
    events.releaseKeys(first);
    press();
    EXPECT_EQ(seen(), (Seen{true, true, true})) << "nobody holds them";
}

}  // namespace
