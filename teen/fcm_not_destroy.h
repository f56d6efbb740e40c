#pragma once
// FCMNotDestroy: on the teen-mode overlay's root. The first overlay
// registers and survives every scene load; a later one removes itself as
// it is created, before any other part of it starts. It must be the root's
// first component.
#include "engine/core/component.h"
#include "engine/core/ref.h"

class FCMNotDestroy : public engine::Component {
public:
    static engine::Ref<FCMNotDestroy> nInstace;

    std::string typeName() const override { return "FCMNotDestroy"; }

protected:
    void awake() override;
};
