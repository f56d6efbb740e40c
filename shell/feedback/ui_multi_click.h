#pragma once
// UIMultiClick: fires OnMultiClick after ClickCount taps on its object's
// button, each within half a second of the one before. A longer pause starts
// the count again from that tap. Times are the world's frame time.
#include "engine/core/component.h"
#include "engine/core/event.h"

#include <string>

class UIMultiClick : public engine::Component {
public:
    std::string typeName() const override { return "UIMultiClick"; }

    // Longest pause between two taps of one series, seconds.
    static constexpr double kMaxGap = 0.5;

    int ClickCount = 5;  // taps needed
    engine::Event<> OnMultiClick;

    // One tap (the button's click listener; callable directly too).
    void OnButtonClick();

    int clickCount() const { return clicks_; }
    double lastClickTime() const { return lastClick_; }

protected:
    void awake() override;

private:
    int clicks_ = 0;
    double lastClick_ = 0;
};
