/*
 * Keeps the state the network adapters share, one waiting callback and an open flag, so that an
 * advert reports at most one result. BeginShow sets both and EndShow clears both.
 */
#include "ads/call_advert.h"

#include "engine/core/log.h"

std::string ToString(AdvertType type) {
    switch (type) {
    case AdvertType::None: return "None";
    case AdvertType::Banner: return "Banner";
    case AdvertType::Insert: return "Insert";
    case AdvertType::Reward: return "Reward";
    case AdvertType::Native: return "Native";
    }
    // Reached only by a value outside the enum, for example 7, which gives "7".
    return std::to_string(static_cast<std::int32_t>(type));
}

void CallAdvert::Init(const std::string& registeredName) {
    name = registeredName;
    call = nullptr;
    advertOpen_ = false;
}

void CallAdvert::SetCallback(AdCallback c) { call = std::move(c); }

void CallAdvert::DoCallback(AdvertType type) {
    if (!call) return;
    // Taken out before the call: a callback that asks for the next advert
    // must not have its new callback cleared behind it.
    AdCallback waiting = std::move(call);
    // A moved-from std::function has an unspecified state, so it is emptied explicitly.
    call = nullptr;
    waiting(name, type);
}

bool CallAdvert::RefuseWhileOpen(const char* what) const {
    if (!advertOpen_) return false;
    engine::log().info("{}: {} refused, an advert of this network is still on screen", name, what);
    return true;
}

bool CallAdvert::BeginShow(const char* what, AdCallback c) {
    // A refusal leaves the callback of the advert on screen in place.
    if (RefuseWhileOpen(what)) return false;
    SetCallback(std::move(c));
    advertOpen_ = true;
    return true;
}

void CallAdvert::EndShow(AdvertType type) {
    // Cleared before the callback runs, so that the callback can show this network's next advert
    // without being refused.
    advertOpen_ = false;
    DoCallback(type);
}
