#pragma once
// ScrollRect: drags its content inside a viewport (clipped with a RectMask),
// with a little inertia after the finger lifts. The content is a direct child
// of the viewport and is kept covering it.
#include "engine/core/ref.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class ScrollRect : public Component {
public:
    std::string typeName() const override { return "ScrollRect"; }

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // defaults to this object's RectTransform
    bool vertical = true;
    bool horizontal = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second

    // 1 = top (or left) edge shown, 0 = bottom (or right) edge.
    float verticalNormalizedPosition() const;
    void setVerticalNormalizedPosition(float t);
    float horizontalNormalizedPosition() const;
    void setHorizontalNormalizedPosition(float t);
    // Keeps the content inside its limits (call after resizing the content).
    void clampContent();

    unsigned pointerEvents() const override { return kPointerDrag; }
    void onBeginDrag(const PointerEvent&) override;
    void onDrag(const PointerEvent& e) override;
    void onEndDrag(const PointerEvent&) override;

protected:
    void awake() override;
    void update() override;

private:
    // How far the content may move along each axis from where it covers the
    // viewport's top-left: [0, range].
    Vec2 range() const;
    Vec2 offset() const;         // current offset into that range
    void setOffset(Vec2 offset);  // clamped

    bool dragging_ = false;
    Vec2 velocity_;
    Vec2 lastDelta_;
    double lastDragTime_ = 0;
};

}  // namespace engine
