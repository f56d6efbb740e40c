#pragma once
// PassControl: the pass panel shown over the stage: the time line
// ("用时：N秒"), next, replay, home and close. One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace yxmp {

class PassControl : public engine::Component {
public:
    static engine::Ref<PassControl> Instance;

    std::string typeName() const override { return "PassControl"; }

    engine::Ref<engine::Text> UseText;  // the time line

    void OnNextClick();
    void OnReplayClick();
    void OnHomeClick();
    void OnHideClick();
    void ShowInfo(int time);

protected:
    void awake() override;
};

}  // namespace yxmp
