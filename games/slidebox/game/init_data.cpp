/*
 * Loads the rating and advert settings into plain records. A table per record pairs each key with
 * a member pointer, and one template reads either table. Text given directly and files from the
 * resources take this same path, so both follow the same field rules.
 */
#include "games/slidebox/game/init_data.h"

#include "engine/core/log.h"
#include "games/slidebox/field/constants.h"
#include "games/slidebox/installers/settings_record.h"

namespace slidebox {

namespace {

// The strings are the keys looked up in the settings; a new member is read only once it has a row
// here.
constexpr SettingsField<RateData> kRateFields[] = {
    {"isEnabled", &RateData::isEnabled},
    {"urlAndroid", &RateData::urlAndroid},
    {"urlIOS", &RateData::urlIOS},
    {"afterLevel", &RateData::afterLevel},
    {"laterGamesCount", &RateData::laterGamesCount},
};

constexpr SettingsField<AdsData> kAdsFields[] = {
    {"isUnityAdsEnabled", &AdsData::isUnityAdsEnabled},
    {"isAdmobEnabled", &AdsData::isAdmobEnabled},
    {"admobIdAndroid", &AdsData::admobIdAndroid},
    {"admobIdIOS", &AdsData::admobIdIOS},
    {"interAdFreq", &AdsData::interAdFreq},
};

// The file's members over the record's values; false, the record untouched,
// when the file was not read (a section of an unread file reads nothing).
template <class Record, std::size_t N>
bool ReadData(const SettingsSection& file, Record& out, const SettingsField<Record> (&table)[N]) {
    ReadRecord(file, out, table);
    return file.loaded();
}

bool ReadRateData(const SettingsSection& file, RateData& out) { return ReadData(file, out, kRateFields); }
bool ReadAdsData(const SettingsSection& file, AdsData& out) { return ReadData(file, out, kAdsFields); }

}  // namespace

bool ParseRateData(const std::string& text, RateData& out) {
    return ReadRateData(SettingsSection::FromText(text, Constants::_pathRateData), out);
}

bool ParseAdsData(const std::string& text, AdsData& out) {
    return ReadAdsData(SettingsSection::FromText(text, Constants::_pathAdsData), out);
}

// The two files are independent: if one cannot be read, its flag is false, its record keeps the
// default values and the other still loads. Null resources are passed on to Load unchecked here.
InitData::InitData(const engine::Resources* resources) {
    hasRateData = ReadRateData(SettingsSection::Load(resources, Constants::_pathRateData), rateData);
    hasAdsData = ReadAdsData(SettingsSection::Load(resources, Constants::_pathAdsData), adsData);
    if (!hasRateData) engine::log().error("Rate data is null");
    if (!hasAdsData) engine::log().error("Ads data is null");
}

}  // namespace slidebox
