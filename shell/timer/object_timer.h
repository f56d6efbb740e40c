#pragma once
// ObjectTimer: hides its own object ShowTime seconds after it was shown.
// Each showing starts a new period from 0.
#include "engine/core/component.h"

class ObjectTimer : public engine::Component {
public:
    std::string typeName() const override { return "ObjectTimer"; }

    float ShowTime = 2;  // seconds the object stays shown

    float elapsed() const { return elapsed_; }

protected:
    void onEnable() override;
    void update() override;

private:
    float elapsed_ = 0;
};
