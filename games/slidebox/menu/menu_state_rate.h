#pragma once
// The rating prompt: "yes" opens the store page and never asks again,
// "later" asks again after some more completions, "no" never asks again.
#include "engine/di/signal.h"
#include "games/slidebox/menu/menu_state.h"
#include "shell/play/subscription.h"

#include <vector>

namespace slidebox {

class MenuStateRate : public MenuState {
public:
    using Factory = engine::di::Factory<MenuStateRate>;

    explicit MenuStateRate(MenuHandler& handler) : MenuState(handler) {}

    void Start() override;
    void Stop() override;

    void ResponseYes();
    void ResponseLater();
    void ResponseNo();

private:
    std::vector<play::Subscription> subscriptions_;  // from Start until Stop
};

}  // namespace slidebox
