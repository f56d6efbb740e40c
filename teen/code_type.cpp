/*
 * Names notification codes for the log and routes each notification to the live CallFCM, or else
 * through the overlay's world; with neither alive it is dropped.
 */
#include "teen/code_type.h"

#include "teen/call_fcm.h"
#include "teen/panel_controy.h"

std::string ToString(GameConfig::CodeType code) {
    using C = GameConfig::CodeType;
    switch (code) {
    case C::退出: return "退出";
    case C::关闭青少年模式: return "关闭青少年模式";
    case C::开启青少年模式: return "开启青少年模式";
    }
    return std::to_string(static_cast<int>(code));
}

void NotifyFcm(GameConfig::CodeType code) {
    if (auto* call = CallFCM::nInstace.get()) call->OnFcm(code);
    else if (auto* panels = PanelControy::nInstace.get()) CallFCM::HandleFcm(panels->world(), code);
}
