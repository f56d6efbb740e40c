#pragma once
// CubeControy paints the puzzle's cube (CubeForm: children 0–5 are faces
// 1–6, each face's children its star markers in pattern order) with the
// faces' patterns in their canonical orientation, whenever a puzzle starts,
// and turns it back to its starting orientation then: a new puzzle never
// begins on the last one's view.
// RotationControy turns a model by dragging on it; a click on it is passed
// to what lies behind it. One CubeControy per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

namespace NWBT {

class CubeControy : public engine::Component {
public:
    static engine::Ref<CubeControy> nInstace;

    std::string typeName() const override { return "CubeControy"; }

    engine::Ref<engine::GameObject> CubeForm;
    engine::Vec3 startAngles;  // the model's local Euler angles at the start of each puzzle

    // Face f's marker k shown exactly when cell k of cubes[f] is 1; the model
    // back at startAngles.
    void InitCupe();

protected:
    void awake() override { nInstace.reset(this); }
};

// While dragged the model turns about the axis across the drag at nSpeek
// degrees a second, once a frame however many pointer moves the frame
// brought, and never by more than kDegreesPerPixel for each reference pixel
// the pointer travelled that frame: a short drag turns the cube a little.
class RotationControy : public engine::Component {
public:
    std::string typeName() const override { return "RotationControy"; }

    static constexpr float kDegreesPerPixel = 0.5f;

    engine::Ref<engine::GameObject> WomanModel;  // the model to turn
    float nSpeek = 150;                           // degrees a second while dragged
    bool isTouch = false;
    engine::Vec2 upVector;                        // the last pointer position, (0, 0) = none

    void InitRotation();

    unsigned pointerEvents() const override {
        return engine::kPointerDown | engine::kPointerUp | engine::kPointerClick | engine::kPointerDrag |
               engine::kPointerExit;
    }
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void onPointerExit(const engine::PointerEvent& e) override;
    void onBeginDrag(const engine::PointerEvent& e) override { onDrag(e); }
    void onDrag(const engine::PointerEvent& e) override;
    void onEndDrag(const engine::PointerEvent& e) override { onPointerUp(e); }
    void onPointerClick(const engine::PointerEvent& e) override;

protected:
    void awake() override;
    // The frame's turn, from the pointer's travel gathered by onDrag.
    void update() override;

private:
    engine::Vec2 travel_;  // window pixels the pointer moved this frame while dragging, y down
};

}  // namespace NWBT
