#pragma once
// TSAnima: the hint marker. StarAnima places it just below a point and pulses
// it (scale 1 → 2, 1.5 s each way, linear) for as long as it is shown;
// CloseAnima hides it, and the pulse stops at the start of its next cycle.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>

class TSAnima : public engine::Component {
public:
    static engine::Ref<TSAnima> nInstace;

    static constexpr float kBelow = 0.5f;       // world units under the point
    static constexpr float kHalfPulse = 1.5f;   // seconds for each half of the pulse

    std::string typeName() const override { return "TSAnima"; }

    void StarAnima(engine::Vec3 nPosition);
    void CloseAnima();

protected:
    void awake() override;

private:
    void pulse();
};
