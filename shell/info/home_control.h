#pragma once
// HomeControl: the hub controller. It chooses between the hub's normal panel
// and its review panel: the review panel only while the app information names
// this build's review version, and only in the days just after tsTime.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class HomeControl : public engine::Component {
public:
    static engine::Ref<HomeControl> Instance;

    std::string typeName() const override { return "HomeControl"; }

    engine::Ref<engine::GameObject> VerifyPanel;
    engine::Ref<engine::GameObject> NormalPanel;

    // Shows exactly one of the two panels (the world's clock gives "now").
    void Show();

    // Whole days (truncated) from tsTime to `now` past which the review
    // panel is never shown.
    static constexpr int kReviewDays = 3;

protected:
    void awake() override;
    void onEnable() override;

private:
    bool enabledOnce_ = false;
};
