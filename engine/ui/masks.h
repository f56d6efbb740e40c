#pragma once
// RectMask clips its children to its rectangle (scroll views use it).
// CanvasGroup fades a whole subtree and can stop it taking pointer events.
#include "engine/core/component.h"

namespace engine {

class RectMask : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::RectMask;
    using DrawRoleClass = RectMask;
    RectMask() : Component(kDrawRole) {}
    std::string typeName() const override { return "RectMask"; }
};

class CanvasGroup : public Component {
public:
    static constexpr DrawRole kDrawRole = DrawRole::CanvasGroup;
    using DrawRoleClass = CanvasGroup;
    CanvasGroup() : Component(kDrawRole) {}
    std::string typeName() const override { return "CanvasGroup"; }
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;
};

}  // namespace engine
