/*
 * Turns app calls into analytics events and page begin or end reports. The SDK is looked up in the
 * world on every call, and when there is none the call does nothing. The component publishes
 * itself in awake, so other code reaches it through Instance, and it starts the SDK from onEnable.
 */
#include "analytics/call_umeng.h"

#include "engine/core/world.h"
#include "platform/analytics_sdk.h"
#include "shell/core/game_data.h"

engine::Ref<CallUmeng> CallUmeng::Instance;

void CallUmeng::awake() { Instance.reset(this); }

void CallUmeng::onEnable() {
    // onEnable can run again; the flag keeps it to one start per component.
    if (started_) return;
    started_ = true;
    if (auto* s = sdk()) s->start(appKey, Channel);
}

platform::AnalyticsSdk* CallUmeng::sdk() const { return world().system<platform::AnalyticsSdk>(); }

void CallUmeng::event(const std::string& id, const std::string& label) {
    if (auto* s = sdk()) s->onEvent(id, label);
}

void CallUmeng::GameClick(const std::string& type) { event("GameScen", type); }
void CallUmeng::LoadGameNumber(const std::string& type) { event("otherGameClick", type); }
void CallUmeng::ShowAdsTJ(const std::string& type) { event("ShowADS", type); }
void CallUmeng::AdGain(int type) { event("AdGain", std::to_string(type)); }

void CallUmeng::AdShow(int type) {
    // Types other than 3 and 4 send nothing; type 3 sends "插页—" plus the current game's name as
    // the label.
    const char* kind = type == 3 ? "插页—" : type == 4 ? "激励—" : nullptr;
    if (!kind) return;
    ShowAdsTJ(kind + ToString(GameData::dicGame));
}

void CallUmeng::AdClick(int type) { event("AdClick", std::to_string(type)); }
void CallUmeng::RcClick(int game) { event("RcClick", std::to_string(game)); }
void CallUmeng::RcShow(int game) { event("RcShow", std::to_string(game)); }

void CallUmeng::ClickSelfAD() {
    if (auto* s = sdk()) s->onEvent("ADJL");
}
void CallUmeng::ShowSelfAD() {
    if (auto* s = sdk()) s->onEvent("ADJL_Over");
}

void CallUmeng::PageTJ(const std::string& pageName) {
    if (auto* s = sdk()) s->onPageStart(pageName);
}
void CallUmeng::ClosePageTJ(const std::string& pageName) {
    if (auto* s = sdk()) s->onPageEnd(pageName);
}
