#include "games/slidebox/game/init_data.h"

#include "engine/core/log.h"
#include "engine/res/resources.h"
#include "games/slidebox/field/constants.h"

#include <nlohmann/json.hpp>

#include <optional>

namespace slidebox {

namespace {

using nlohmann::json;

std::optional<json> parseDataObject(const std::string& text, const char* what) {
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log().error("{} is not a JSON object", what);
        return std::nullopt;
    }
    return doc;
}

// A member of the expected JSON type, else the record's own value (logged when present but wrong).
template <class T>
void readMember(const json& doc, const char* name, T& out) {
    auto it = doc.find(name);
    if (it == doc.end()) return;
    bool fits = false;
    if constexpr (std::is_same_v<T, bool>) fits = it->is_boolean();
    else if constexpr (std::is_same_v<T, int>) fits = it->is_number_integer();
    else fits = it->is_string();
    if (!fits) {
        engine::log().error("data file member '{}' has the wrong type; its default is kept", name);
        return;
    }
    out = it->get<T>();
}

std::optional<std::string> loadDataText(const engine::Resources* resources, const std::string& path) {
    std::optional<std::string> text = resources ? resources->loadText(path) : std::nullopt;
    if (!text) engine::log().error("Count find file at path Resources/{}", path);
    return text;
}

}  // namespace

bool ParseRateData(const std::string& text, RateData& out) {
    auto doc = parseDataObject(text, "Rate data");
    if (!doc) return false;
    readMember(*doc, "isEnabled", out.isEnabled);
    readMember(*doc, "urlAndroid", out.urlAndroid);
    readMember(*doc, "urlIOS", out.urlIOS);
    readMember(*doc, "afterLevel", out.afterLevel);
    readMember(*doc, "laterGamesCount", out.laterGamesCount);
    return true;
}

bool ParseAdsData(const std::string& text, AdsData& out) {
    auto doc = parseDataObject(text, "Ads data");
    if (!doc) return false;
    readMember(*doc, "isUnityAdsEnabled", out.isUnityAdsEnabled);
    readMember(*doc, "isAdmobEnabled", out.isAdmobEnabled);
    readMember(*doc, "admobIdAndroid", out.admobIdAndroid);
    readMember(*doc, "admobIdIOS", out.admobIdIOS);
    readMember(*doc, "interAdFreq", out.interAdFreq);
    return true;
}

InitData::InitData(const engine::Resources* resources) {
    if (auto text = loadDataText(resources, Constants::_pathRateData)) hasRateData = ParseRateData(*text, rateData);
    if (auto text = loadDataText(resources, Constants::_pathAdsData)) hasAdsData = ParseAdsData(*text, adsData);
    if (!hasRateData) engine::log().error("Rate data is null");
    if (!hasAdsData) engine::log().error("Ads data is null");
}

}  // namespace slidebox
