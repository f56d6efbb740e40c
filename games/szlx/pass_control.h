#pragma once
// PassControl: the pass panel of 数字连线 (the play kit's pass panel): the
// time line "用时：N秒" and the buttons next, replay, home and hide.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace szlx {

class PassControl : public engine::Component {
public:
    static engine::Ref<PassControl> Instance;

    std::string typeName() const override { return "PassControl"; }

    engine::Ref<engine::Text> UseText;

    // "用时：12秒".
    static std::string TimeLine(int time);
    void ShowInfo(int time);
    // Empties the time line (while an interstitial shows).
    void Clear();

    void OnNextClick();
    void OnReplayClick();
    void OnHomeClick();
    void OnHideClick();

protected:
    void awake() override { Instance.reset(this); }
};

}  // namespace szlx
