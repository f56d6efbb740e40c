#pragma once
// PassControl: the pass panel (the play kit's, with a button that hides it
// to show the finished board). Its time line reads "用时：t秒". One per
// scene (Instance).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace XZPT {

class PassControl : public engine::Component {
public:
    static engine::Ref<PassControl> Instance;

    std::string typeName() const override { return "PassControl"; }

    engine::Ref<engine::Text> UseText;

    void ShowInfo(int time);
    // Empties the time line until the time is known.
    void ClearInfo();
    void OnNextClick();
    void OnReplayClick();
    void OnHideClick();
    void OnHomeClick();

protected:
    void awake() override;
};

}  // namespace XZPT
