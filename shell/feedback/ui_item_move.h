#pragma once
// UIItemMove: the shared swipe detector. A press over an object with a 2D
// collider on the layer "Item" picks that object; the release then reports
// the swipe's main direction with on_move. A release where the press was
// reports nothing. Items may be UI objects (found through their canvas, at
// any window size, letterboxed or not; canvases first, as they are drawn over
// the world) or world objects (found through the main camera).
//
// It takes the presses that reach its own object or its children (put it on
// the board the items lie on, or on a panel over the play area). Positions
// are screen pixels with y growing upwards, so a swipe down the screen is Down.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

enum class UIMoveType { Left = 0, Right = 1, Up = 2, Down = 3 };

class UIItemMove : public engine::Component {
public:
    std::string typeName() const override { return "UIItemMove"; }

    engine::Event<engine::GameObject&, UIMoveType> on_move;
    engine::Ref<engine::GameObject> move_obj;  // the item under the press, or none
    engine::Vec2 start_pos;                    // the press, screen pixels, y up

    // The swipe event (games clear it before adding their own listener).
    engine::Event<engine::GameObject&, UIMoveType>& OnMove() { return on_move; }

    // The direction of a swipe by (dx, dy), release minus press, y up: the
    // longer axis wins, a tie counts as horizontal.
    static UIMoveType DirectionOf(float dx, float dy);

    unsigned pointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;

private:
    // The letterboxed content area in window pixels.
    engine::Rect contentArea() const;
    // Window pixels (y down) to screen pixels (y up).
    engine::Vec2 toScreen(engine::Vec2 window) const;
    engine::GameObject* itemAt(engine::Vec2 window) const;
};

const char* ToString(UIMoveType type);
