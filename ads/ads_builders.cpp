/*
 * Turns environment variables and a fixed table of puzzles into running advertising networks. The
 * variables are parsed into AppSettings, and the networks are then built from whatever
 * AppSettings::current() holds at that moment, so the environment has to be read first. Each
 * network gets its own freshly built list of house adverts.
 */
#include "ads/ads_builders.h"

#include "ads/ads_control.h"
#include "engine/core/log.h"
#include "platform/ads/admob_sdk.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "shell/core/app_settings.h"
#include "shell/core/game_config.h"
#include "shell/core/game_data.h"
#include "shell/ui/theme.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

namespace {

using G = GameData::GameName;

struct HouseAdCopy {
    G game;
    const char* blurb;
    const char* page;  // the game's page on the app's web server: /kvrt/games/<page>.html
};

// The size has to match the rows. A larger number would still compile, leaving entries whose blurb
// and page are null, and houseAdsOfThisCollection would then build an address from a null page.
constexpr std::array<HouseAdCopy, 9> kHouseAds{{
    {G::女娲补天, "补全立方体展开图，考验空间想象", "nwbt"},
    {G::数值华容道, "经典滑块，最快复原数字顺序", "szhrd"},
    {G::异行谜盘, "一步一格，把数字推到目标", "yxmp"},
    {G::摸黑校位, "滑动行列，蒙眼也能归齐颜色", "mhxw"},
    {G::旋转拼图, "旋转方块，拼出四色象限", "xzpt"},
    {G::黑白迭代, "翻一格动五格，匹配目标图案", "hbdd"},
    {G::黑白无双, "立体翻转，让每个方块变白", "hbws"},
    {G::数字连线, "按数字顺序连满整个棋盘", "szlx"},
    {G::方块迷途, "推动彩色方块，盖住同色星星", "slidebox"},
}};

std::vector<platform::HouseAd> houseAdsOfThisCollection() {
    std::vector<platform::HouseAd> ads;
    for (const auto& copy : kHouseAds)
        ads.push_back({ToString(copy.game), copy.blurb, theme::gameColor(static_cast<int>(copy.game)),
                       GameConfig::Server() + "/kvrt/games/" + copy.page + ".html"});
    return ads;
}

// The whole text has to be one number within low..high, both ends included. For 0..1, "0.5" gives
// 0.5, while "0.5x", " 0.5" and "2" give nothing. The range test is a negated "inside" so that
// "nan", which from_chars accepts, is refused too.
std::optional<double> numberIn(const char* text, double low, double high) {
    std::string s(text);
    double value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size() || !(value >= low && value <= high)) return std::nullopt;
    return value;
}

std::optional<bool> switchValue(const char* text) {
    std::string s(text);
    // tolower needs the value as an unsigned char, because most negative char values are undefined
    // behaviour there.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (s == "1" || s == "true" || s == "on" || s == "yes") return true;
    if (s == "0" || s == "false" || s == "off" || s == "no") return false;
    return std::nullopt;
}

// An unset and an empty variable both leave `setting` alone without a log line.
void readNumberSetting(const char* variable, double low, double high, double& setting) {
    const char* text = std::getenv(variable);
    if (!text || !*text) return;
    if (auto v = numberIn(text, low, high)) setting = *v;
    else engine::log().warn("{}=\"{}\" is not a number from {} to {}; keeping {}", variable, text, low, high, setting);
}

}  // namespace

void ReadAdsEnvironment(AppSettings& settings) {
    readNumberSetting("PUZZLES_ADS_FILL", 0, 1, settings.adsFillRate);
    readNumberSetting("PUZZLES_ADS_DELAY", 0, 60, settings.adsLoadDelay);
    if (const char* text = std::getenv("PUZZLES_ADS_OFF"); text && *text) {
        if (auto v = switchValue(text)) settings.adsOff = *v;
        else engine::log().warn("PUZZLES_ADS_OFF=\"{}\" is not 1/0, true/false, on/off or yes/no; adverts stay {}",
                                text, settings.adsOff ? "off" : "on");
    }
}

void AddAdNetworks(engine::World& world) {
    const AppSettings& s = AppSettings::current();
    platform::AdNetworkSettings network{.fillRate = s.adsFillRate, .loadDelaySeconds = s.adsLoadDelay, .off = s.adsOff};
    world.addSystem(std::make_unique<platform::BytedanceAdSdk>(world, network, houseAdsOfThisCollection()));
    world.addSystem(std::make_unique<platform::AdmobSdk>(world, network, houseAdsOfThisCollection()));
}

AdsControl& BuildAdsControl(engine::GameObject& services) { return services.addComponent<AdsControl>(); }
