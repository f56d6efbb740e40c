/*
 * Puts the teen mode's values in force, brings up its overlay and acts on the overlay's
 * notifications. The order in awake matters: InitData runs first, because the overlay's panels
 * build their texts from those GameConfig values.
 */
#include "teen/call_fcm.h"

#include "engine/core/log.h"
#include "engine/res/resources.h"
#include "shell/core/app_settings.h"
#include "teen/code_type.h"
#include "teen/fcm_canvas.h"
#include "teen/fcm_not_destroy.h"
#include "teen/teen_config.h"

engine::Ref<CallFCM> CallFCM::nInstace;

void CallFCM::InitData() {
    GameConfig::onLineTime = FCM::kOnLineTime;
    // Holidays get the same allowance as other days, so a change to kOnLineTime moves both.
    GameConfig::holidayOnLineTime = GameConfig::onLineTime;
    GameConfig::nightStarTime = FCM::kNightStarTime;
    GameConfig::endMorning = FCM::kEndMorning;
    GameConfig::tsTxt = FCM::ResetHelpText(AppSettings::current().supportEmail);
}

void CallFCM::awake() {
    nInstace.reset(this);
    InitData();
    // The overlay of an earlier hub visit lives on; a second copy would only
    // be built to be thrown away by FCMNotDestroy.
    if (FCMNotDestroy::nInstace) return;
    auto* resources = world().system<engine::Resources>();
    if (!resources) {
        engine::log().error("teen mode: no resources; the overlay {} is not built", fcmObj);
        return;
    }
    // The template is registered only once per resource system; a prefab already held under this
    // name is used as it is.
    if (!resources->hasPrefab(fcmObj)) RegisterFcmCanvas(*resources);
    resources->instantiate(world(), fcmObj);
}

void CallFCM::OnFcm(GameConfig::CodeType code) { HandleFcm(world(), code); }

void CallFCM::HandleFcm(engine::World& world, GameConfig::CodeType code) {
    engine::log().info("进入回调:{}", ToString(code));
    // Only 退出 has an effect here; the other codes end with the log line.
    if (code == GameConfig::CodeType::退出) world.requestQuit();
}

void BuildCallFCM(engine::World& world) { world.createObject("CallFCM").addComponent<CallFCM>(); }
