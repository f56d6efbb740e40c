/*
 * Looks up the player's city and province, then starts the leaderboard load. onEnable sends the
 * request; Callback takes the names from the answer and saves them, or falls back to the names
 * saved earlier. RankControl::Load comes after either path, so the names are settled before the
 * leaderboard is fetched.
 */
#include "shell/rank/pos_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "shell/data/coded_text.h"
#include "shell/net/network_tool.h"
#include "shell/rank/geo_config.h"
#include "shell/rank/rank_control.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

engine::Ref<PosControl> PosControl::Instance;

namespace {

engine::SettingsStore* settings(const engine::Component& c) {
    auto* service = c.world().system<engine::SettingsService>();
    // Null when the world has no settings service; saving then does nothing and loading gives
    // empty names.
    return service ? &service->store() : nullptr;
}

std::string lowerAscii(std::string s) {
    // tolower is undefined for most negative values, and bytes of UTF-8 text are negative where
    // char is signed, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

}  // namespace

void PosControl::onEnable() {
    // A component can be enabled again after being disabled; the flag limits the lookup to the
    // first time.
    if (loaded_) return;
    loaded_ = true;
    Instance.reset(this);
    Load();
}

void PosControl::Load() {
    // The key goes escaped, so a key from the environment cannot add query fields.
    const std::string url = GeoConfig::Server() + GeoConfig::LocationPath + "?ak=" + NetworkTool::UrlEncode(AppKey) +
                            "&coor=bd09ll";
    // The answer may arrive after this component is destroyed; it is then dropped, and the
    // leaderboard load is not started from here.
    engine::Ref<PosControl> self(this);
    NetworkTool::AsyncGet(*this, url, [self](bool flag, std::string data) {
        if (PosControl* p = self.get()) p->Callback(flag, data);
    });
}

void PosControl::Callback(bool flag, const std::string& data) {
    // The word "error" is searched for in the whole text, in any letter case, before the JSON is
    // parsed, so an answer holding it anywhere counts as failed even if both names are present.
    if (!flag) {
        engine::log().warn("PosControl: the location lookup failed; the last known place is used");
        LoadPosition();
    } else if (lowerAscii(data).find("error") != std::string::npos) {
        engine::log().warn("PosControl: the location service answered with an error; the last known place is used");
        LoadPosition();
    } else if (TakeNames(data)) {
        SavePosition();
    } else {
        engine::log().warn("PosControl: the location answer has no content.address_detail city and province; "
                           "the last known place is used");
        LoadPosition();
    }
    if (RankControl* rank = RankControl::Instance.get()) rank->Load();
    else engine::log().warn("PosControl: no RankControl; the leaderboard is not fetched");
}

bool PosControl::TakeNames(const std::string& data) {
    // The last argument turns exceptions off: malformed text gives a discarded value, which is not
    // an object, and the next test refuses it.
    const auto answer = nlohmann::json::parse(data, nullptr, false);
    if (!answer.is_object()) return false;
    const auto content = answer.find("content");
    if (content == answer.end() || !content->is_object()) return false;
    const auto detail = content->find("address_detail");
    if (detail == content->end() || !detail->is_object()) return false;
    const auto city = detail->find("city");
    const auto province = detail->find("province");
    // Both names must be there before either field is assigned, so a refused answer never leaves a
    // new city beside an old province.
    if (city == detail->end() || province == detail->end()) return false;
    // Strings as they are, any other value in its JSON form.
    CityName = coded_text::TextOf(*city).value_or("null");
    ProvinceName = coded_text::TextOf(*province).value_or("null");
    return true;
}

void PosControl::SavePosition() {
    engine::SettingsStore* s = settings(*this);
    if (!s) return;
    s->setString(CityKey, CityName);
    s->setString(ProvinceKey, ProvinceName);
    // One flush after both names, so the pair is handed to storage together.
    s->flush();
}

void PosControl::LoadPosition() {
    engine::SettingsStore* s = settings(*this);
    // With no store or nothing saved, both fields become empty, replacing what they held.
    CityName = s ? s->getString(CityKey, "") : "";
    ProvinceName = s ? s->getString(ProvinceKey, "") : "";
}
