/*
 * Carries out what the teen-mode panels do when they open and when their buttons are pressed.
 * Opening a panel with entries clears them and its error line; a button then checks what was
 * typed, changes the teen-mode state through GameConfig or TimeJud, and asks PanelControy to move
 * to another panel. A failed check writes the reason to the error line and returns before any of
 * that happens. Panels don't hold each other: they share the controller, the timer and the
 * GameConfig values.
 */
#include "teen/fcm_panels.h"

#include "engine/core/world.h"
#include "shell/core/game_config.h"
#include "teen/code_type.h"
#include "teen/guardian_password.h"
#include "teen/panel_controy.h"
#include "teen/time_jud.h"

#include <algorithm>

namespace {

// Fetched anew at each use and null when no controller is alive; the handlers then skip the panel
// change.
PanelControy* fcmPanels() { return PanelControy::nInstace.get(); }

void emptyEntry(engine::Ref<engine::InputField>& entry) {
    if (auto* e = entry.get()) e->setText("");
}

// A missing field reads as an empty entry, so the checks that follow need no null case of their
// own.
std::string entryText(const engine::Ref<engine::InputField>& entry) {
    const auto* e = entry.get();
    return e ? e->text() : std::string();
}

void setLine(engine::Ref<engine::Text>& line, const std::string& text) {
    if (auto* t = line.get()) t->text = text;
}

// Checks a new password entered twice and stores its hash; otherwise the
// error line says why and nothing changes.
bool storeNewPassWord(const engine::Ref<engine::InputField>& first, const engine::Ref<engine::InputField>& repeat,
                      engine::Ref<engine::Text>& errorLine) {
    const std::string password = entryText(first);
    if (std::string error = FCM::NewPassWordError(password, entryText(repeat)); !error.empty()) {
        setLine(errorLine, error);
        return false;
    }
    // StorePassWord gives false when no hash could be made; the password stored before is then
    // still in place.
    if (!FCM::StorePassWord(password)) {
        setLine(errorLine, FCM::kNotSavedText);
        return false;
    }
    return true;
}

}  // namespace

// Panel1 -------------------------------------------------------------------

void Panel1Script::qsnClick() {
    if (auto* p = fcmPanels()) {
        p->ShowPanel1(false);
        p->ShowPanel2(true);
    }
}

void Panel1Script::wzdlClick() {
    if (auto* p = fcmPanels()) p->CloseFCM();
}

// Panel2 -------------------------------------------------------------------

void Panel2Script::KqqsnmsClick() {
    if (auto* p = fcmPanels()) p->ShowPanel3(true);
}

void Panel2Script::CloseClick() {
    if (auto* p = fcmPanels()) p->ShowPanel2(false);
}

// Panel3 -------------------------------------------------------------------

void Panel3Script::onEnable() {
    setLine(errorText, "");
    emptyEntry(pass1);
    emptyEntry(pass2);
}

void Panel3Script::XYBClick() {
    // Stored before anything changes: teen mode never comes on without a stored password.
    if (!storeNewPassWord(pass1, pass2, errorText)) return;
    GameConfig::StarQSN();
    // The refresh shows the time left, or at night the lock straight away.
    if (auto* p = fcmPanels()) p->InitUI();
}

void Panel3Script::CloseClick() {
    if (auto* p = fcmPanels()) p->ShowPanel3(false);
}

// Panel4 -------------------------------------------------------------------

std::string Panel4Script::RulesText() {
    return std::string("开启青少年模式后，将自动开启时间锁，时间锁在:")
        .append(GameConfig::TimeConversion(GameConfig::onLineTime))
        .append(";\n\n单日使用时长超过限制时间，需输入密码才能继续使用。\n\n青少年模式下，每日晚")
        .append(std::to_string(GameConfig::nightStarTime))
        .append("时至次日早")
        .append(std::to_string(GameConfig::endMorning))
        .append("时无法进入游戏。");
}

// The rules are filled in here and not on each opening, so the GameConfig values must be set
// before this panel wakes; later changes to them don't reach the text.
void Panel4Script::awake() { setLine(body, RulesText()); }

void Panel4Script::XGClick() {
    if (auto* p = fcmPanels()) p->ShowPanel5(true);
}

void Panel4Script::GBClick() {
    if (auto* p = fcmPanels()) p->ShowPanel6(true);
}

void Panel4Script::CloseClick() {
    if (auto* p = fcmPanels()) p->ShowPanel4(false);
}

void Panel4Script::SetTime() {
    if (auto* timer = TimeJud::nInstace.get()) timer->SetTestTime();
    auto* t = title.get();
    // rfind with position 0 tests only the start of the title, so pressing again doesn't wrap it
    // in a second colour tag.
    if (t && t->text.rfind("<color=red>", 0) != 0) t->text = std::string("<color=red>").append(t->text).append("</color>");
}

// Panel5 -------------------------------------------------------------------

void Panel5Script::onEnable() {
    setLine(helpText, GameConfig::tsTxt);
    // The help line is filled but kept hidden; FindMMClick shows the same text in the popup
    // instead.
    if (auto* help = helpText.get()) help->gameObject().setActive(false);
    setLine(errorText, "");
    emptyEntry(oldPass);
    emptyEntry(newPass);
    emptyEntry(repeatPass);
}

void Panel5Script::XYBClick() {
    // IsPasword also accepts the service code when one is configured, so the old password isn't
    // the only entry that gets past this check. The new one is looked at only afterwards, so a
    // wrong old entry is the error reported first.
    if (!GameConfig::IsPasword(entryText(oldPass))) {
        setLine(errorText, FCM::kWrongOldText);
        return;
    }
    if (!storeNewPassWord(newPass, repeatPass, errorText)) return;
    if (auto* p = fcmPanels()) p->ReturnBtn();
}

void Panel5Script::FindMMClick() {
    if (auto* p = fcmPanels()) p->ShowPanelTS(GameConfig::tsTxt);
}

void Panel5Script::CloseClick() {
    if (auto* p = fcmPanels()) p->ShowPanel5(false);
}

// Panel6 -------------------------------------------------------------------

void Panel6Script::onEnable() {
    setLine(helpText, GameConfig::tsTxt);
    setLine(errorText, "");
    emptyEntry(pass);
}

void Panel6Script::YZClick() {
    if (!GameConfig::IsPasword(entryText(pass))) {
        setLine(errorText, FCM::kWrongText);
        return;
    }
    GameConfig::StopQSN();
    if (auto* p = fcmPanels()) p->ShowPanel6(false);
}

void Panel6Script::FindMMClick() {
    if (auto* p = fcmPanels()) p->ShowPanelTS(GameConfig::tsTxt);
}

void Panel6Script::CloseClick() {
    if (auto* p = fcmPanels()) p->ShowPanel6(false);
}

// Panel7 -------------------------------------------------------------------

std::string Panel7Script::DayBody() {
    // The time named here is the day's allowance, todayOnlineTime, not the count kept by TimeJud.
    return std::string("今日你已累计使用")
        .append(GameConfig::TimeConversion(GameConfig::todayOnlineTime))
        .append("。根据青少年模式规则，今日无法继续使用，或由监护人输入密码后继续使用，合理安排使用时间。");
}

std::string Panel7Script::NightBody() {
    return std::string("为呵护青少年健康成长，在青少年模式下，晚上")
        .append(std::to_string(GameConfig::nightStarTime))
        .append("时至次日早上")
        .append(std::to_string(GameConfig::endMorning))
        .append("时，无法进入游戏。");
}

void Panel7Script::onEnable() {
    setLine(errorText, "");
    emptyEntry(pass);
    // Day or night is decided once per opening and picks the title, the body and the one button
    // offered: continuing by day, turning teen mode off by night. A lock that stays open keeps
    // that choice until it is enabled again.
    const bool night = TimeJud::isNight();
    setLine(title, night ? "夜间模式提醒" : "输入青少年模式密码");
    setLine(body, night ? NightBody() : DayBody());
    if (auto* b = continueBtn.get()) b->setActive(!night);
    if (auto* b = offBtn.get()) b->setActive(night);
}

void Panel7Script::YZClick() {
    if (!GameConfig::IsPasword(entryText(pass))) {
        setLine(errorText, FCM::kWrongText);
        return;
    }
    // Must come before ShowPanel8: the notice works out the time left from the timer as it opens,
    // and would otherwise show the count from before the unlock.
    if (auto* timer = TimeJud::nInstace.get()) timer->InitTime();
    if (auto* p = fcmPanels()) p->ShowPanel8(true);
}

void Panel7Script::GBClick() {
    if (!GameConfig::IsPasword(entryText(pass))) {
        setLine(errorText, FCM::kWrongText);
        return;
    }
    GameConfig::StopQSN();
    if (auto* p = fcmPanels()) p->ShowPanel7(false);
}

// Needs no password and leaves the lock showing; the request goes to the app, not to the panel
// controller.
void Panel7Script::TCClick() { NotifyFcm(GameConfig::CodeType::退出); }

void Panel7Script::FindMMClick() {
    if (auto* p = fcmPanels()) p->ShowPanelTS(GameConfig::tsTxt);
}

void Panel7Script::CloseClick() {
    auto* p = fcmPanels();
    if (!p) return;
    // The lock covers the game until the password (or the morning) lifts it.
    if (p->LockDue()) {
        setLine(errorText, FCM::kLockStaysText);
        return;
    }
    p->ShowPanel7(false);
}

// Panel8 -------------------------------------------------------------------

void Panel8Script::onEnable() {
    // Restarts the display time, since the same object is shown again for later notices and would
    // otherwise close at its first update.
    shownFor_ = 0;
    auto* timer = TimeJud::nInstace.get();
    // Clamped because the use can exceed the allowance: with 5400 allowed, 5000 used leaves 400,
    // and 5500 used shows 0 instead of -100. Without a timer the use counts as 0 and the whole
    // allowance is shown.
    const int left = std::max(0, GameConfig::todayOnlineTime - (timer ? timer->UsedToday() : 0));
    setLine(timeText, std::string("今日剩余游戏时长:").append(GameConfig::TimeConversion(left)));
}

void Panel8Script::update() {
    shownFor_ += world().time().deltaTime;
    if (shownFor_ < GameConfig::xcTime) return;
    if (auto* p = fcmPanels()) p->ShowPanel8(false);
}
