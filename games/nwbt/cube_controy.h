#pragma once
// CubeControy paints the puzzle's cube (CubeForm: children 0–5 are faces
// 1–6, each face's children its star markers in pattern order) with the
// faces' patterns in their canonical orientation, whenever a puzzle starts.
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

    // Face f's marker k shown exactly when cell k of cubes[f] is 1.
    void InitCupe();

protected:
    void awake() override { nInstace.reset(this); }
};

class RotationControy : public engine::Component {
public:
    std::string typeName() const override { return "RotationControy"; }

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
};

}  // namespace NWBT
