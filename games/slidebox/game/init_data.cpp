#include "games/slidebox/game/init_data.h"

#include "engine/core/log.h"
#include "games/slidebox/field/constants.h"
#include "games/slidebox/installers/settings_section.h"

namespace slidebox {

namespace {

// The file's members over the record's values; false, the record untouched,
// when the file was not read (a section of an unread file reads nothing).
bool ReadRateData(const SettingsSection& file, RateData& out) {
    file.Read("isEnabled", out.isEnabled);
    file.Read("urlAndroid", out.urlAndroid);
    file.Read("urlIOS", out.urlIOS);
    file.Read("afterLevel", out.afterLevel);
    file.Read("laterGamesCount", out.laterGamesCount);
    return file.loaded();
}

bool ReadAdsData(const SettingsSection& file, AdsData& out) {
    file.Read("isUnityAdsEnabled", out.isUnityAdsEnabled);
    file.Read("isAdmobEnabled", out.isAdmobEnabled);
    file.Read("admobIdAndroid", out.admobIdAndroid);
    file.Read("admobIdIOS", out.admobIdIOS);
    file.Read("interAdFreq", out.interAdFreq);
    return file.loaded();
}

}  // namespace

bool ParseRateData(const std::string& text, RateData& out) {
    return ReadRateData(SettingsSection::FromText(text, Constants::_pathRateData), out);
}

bool ParseAdsData(const std::string& text, AdsData& out) {
    return ReadAdsData(SettingsSection::FromText(text, Constants::_pathAdsData), out);
}

InitData::InitData(const engine::Resources* resources) {
    hasRateData = ReadRateData(SettingsSection::Load(resources, Constants::_pathRateData), rateData);
    hasAdsData = ReadAdsData(SettingsSection::Load(resources, Constants::_pathAdsData), adsData);
    if (!hasRateData) engine::log().error("Rate data is null");
    if (!hasAdsData) engine::log().error("Ads data is null");
}

}  // namespace slidebox
