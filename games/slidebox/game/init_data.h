#pragma once
// The game's two small data files: the rating prompt's switch and store
// addresses ("Settings/RateData") and the advert switches ("Settings/AdsData").
#include <string>

namespace engine { class Resources; }

namespace slidebox {

struct RateData {
    bool isEnabled = false;
    std::string urlAndroid;
    std::string urlIOS;
    int afterLevel = 0;
    int laterGamesCount = 0;
};

struct AdsData {
    bool isUnityAdsEnabled = false;  // the engine vendor's own video adverts
    bool isAdmobEnabled = false;
    std::string admobIdAndroid;
    std::string admobIdIOS;
    int interAdFreq = 0;
};

class InitData {
public:
    // Reads both files. A missing or unreadable file leaves its record at
    // the values above (rating prompt and adverts off), logged.
    explicit InitData(const engine::Resources* resources);
    // Both records at the values above, nothing read.
    InitData() = default;

    RateData rateData;
    AdsData adsData;
    bool hasRateData = false;
    bool hasAdsData = false;
};

// Parses one file's text as a settings section (installers/settings_section.h):
// a member missing or of the wrong type keeps the record's value, logged;
// false (logged, record untouched) when the text is not a JSON object.
bool ParseRateData(const std::string& text, RateData& out);
bool ParseAdsData(const std::string& text, AdsData& out);

}  // namespace slidebox
