#pragma once
// CallFCM: brings up the teen-mode overlay. When created it sets the teen
// mode's values in force and instantiates the overlay "FCM_Canvas"; the
// overlay keeps itself single (FCMNotDestroy), so creating CallFCM again
// (its scene loaded again) never makes a second overlay, timer or lock.
// It also takes the overlay's notifications.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "shell/core/game_config.h"

#include <string>

class CallFCM : public engine::Component {
public:
    static engine::Ref<CallFCM> nInstace;

    std::string typeName() const override { return "CallFCM"; }

    std::string fcmObj = "FCM_Canvas";  // the overlay's template

    // The values in force: 5400 seconds every day, night from 22 to 8, and
    // the reset help with the support address of the settings.
    static void InitData();
    // Logs the code; 退出 quits the app (the program flushes the store as it ends).
    void OnFcm(GameConfig::CodeType code);
    static void HandleFcm(engine::World& world, GameConfig::CodeType code);

protected:
    void awake() override;
};

// The object with CallFCM, in the current scene (the hub builds it).
void BuildCallFCM(engine::World& world);
