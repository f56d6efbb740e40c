/*
 * Turns teen mode on and off and builds two of its texts. StarQSN and StopQSN save the flag, send
 * the notice, then update the running PanelControy and TimeJud where they exist; TimeJud::update
 * reads that copy, not the saved flag, so both must change together.
 */
#include "teen/teen_config.h"

#include "shell/core/game_config.h"
#include "teen/code_type.h"
#include "teen/fcm_data_save.h"
#include "teen/panel_controy.h"
#include "teen/time_jud.h"

#include <cstdio>

namespace FCM {

std::string ResetHelpText(const std::string& supportEmail) {
    return std::string("如忘记密码，请发送邮件至")
        .append(supportEmail)
        .append("，邮件主题为“【青少年模式密码重置】”，在邮件中说明需要重置时间锁或青少年模式密码，"
                "并留下您的联系方式，我们会尽快与您联系。");
}

}  // namespace FCM

void GameConfig::StarQSN() {
    FCM::DataSave::SetSaveData(PanelControy::isFCMPatternName, 1);
    NotifyFcm(CodeType::开启青少年模式);
    if (auto* panels = PanelControy::nInstace.get()) panels->isFCMPattern = 1;
    if (auto* timer = TimeJud::nInstace.get()) timer->isStar = true;
}

void GameConfig::StopQSN() {
    FCM::DataSave::SetSaveData(PanelControy::isFCMPatternName, 0);
    NotifyFcm(CodeType::关闭青少年模式);
    if (auto* panels = PanelControy::nInstace.get()) {
        panels->isFCMPattern = 0;
        panels->HidAll();
    }
    if (auto* timer = TimeJud::nInstace.get()) timer->isStar = false;
}

std::string GameConfig::TimeConversion(int nTime) {
    char text[32];
    // Hours with two decimals: 5400 seconds give 1.50.
    std::snprintf(text, sizeof text, "%.2f", static_cast<float>(nTime) / 3600.0f);
    return std::string(text).append("小时");
}
