#pragma once
// ScaleAnimate: a pulse. While OpenState is on, the object's scale grows at
// AnimateSpeed per second up to MaximumSize, then shrinks to MinimumSize, and
// so on; all three axes follow the x scale, so it is uniform after one frame.
#include "engine/core/component.h"

#include <string>

class ScaleAnimate : public engine::Component {
public:
    std::string typeName() const override { return "ScaleAnimate"; }

    bool OpenState = true;
    float MinimumSize = 0.8f;
    float MaximumSize = 1.2f;
    float AnimateSpeed = 0.2f;  // scale units per second
    bool growing = true;

protected:
    void update() override;
};
