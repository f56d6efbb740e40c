#pragma once
// UIPanelClick: relays a pointer click on its object to on_click. The two
// flags are the owning game's to use.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

class UIPanelClick : public engine::Component {
public:
    std::string typeName() const override { return "UIPanelClick"; }

    engine::Event<> on_click;
    bool isOk = false;
    bool isFZ = false;

    // The click event (games clear it before binding their own handler).
    engine::Event<>& OnClick() { return on_click; }

    unsigned pointerEvents() const override { return engine::kPointerClick; }
    void onPointerClick(const engine::PointerEvent&) override { on_click.invoke(); }
};
