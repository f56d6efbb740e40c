/*
 * Fetches the app information, stores this channel's part in public fields and tells the hub when
 * that is done. onEnable starts Load, the answer reaches Callback, and Callback hands either the
 * download or the resource to ParseData before it calls HomeControl::Show. The parsing helpers
 * report a bad member by throwing, and ParseData catches that itself. AdsList2 draws later from
 * the weights stored here.
 */
#include "shell/info/info_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "shell/core/game_config.h"
#include "shell/data/coded_text.h"
#include "shell/data/data_coder.h"
#include "shell/info/home_control.h"
#include "shell/info/version_text.h"
#include "shell/net/network_tool.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <random>
#include <stdexcept>

engine::Ref<InfoControl> InfoControl::Instance;

namespace {

using Json = nlohmann::json;

// A bad member: parsing stops where it is thrown.
struct BadMember : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The value is read through its text form; if TextOf or ParseInt gives nothing, BadMember ends the
// parsing. An absent name makes at throw a Json exception instead, so ParseData asks has first.
std::int32_t IntegerMember(const Json& channel, const char* name) {
    const Json& value = channel.at(name);
    auto text = coded_text::TextOf(value);
    auto number = text ? coded_text::ParseInt(*text) : std::nullopt;
    if (!number) throw BadMember("\"" + std::string(name) + "\" is not an integer: " + value.dump());
    return *number;
}

std::string TextMember(const Json& channel, const char* name) {
    const Json& value = channel.at(name);
    if (!value.is_string()) throw BadMember("\"" + std::string(name) + "\" is not a text: " + value.dump());
    return value.get<std::string>();
}

const Json& TypedMember(const Json& channel, const char* name, Json::value_t type, const char* what) {
    const Json& value = channel.at(name);
    if (value.type() != type) throw BadMember("\"" + std::string(name) + "\" is not " + what + ": " + value.dump());
    return value;
}

}  // namespace

std::string InfoControl::AppVersion() { return PUZZLES_VERSION; }

void InfoControl::awake() { Instance.reset(this); }

void InfoControl::onEnable() {
    if (loadStarted_) return;
    // Set before Load, so enabling the object again starts no second download, even while the
    // first is running.
    loadStarted_ = true;
    Load();
}

void InfoControl::Load() {
    engine::Ref<InfoControl> self(this);
    NetworkTool::AsyncGet(*this, GameConfig::InfoUrl(), [self](bool flag, std::string data) {
        if (auto* info = self.get()) info->Callback(flag, std::move(data));
    }, maxInfoBytes);
}

void InfoControl::Callback(bool flag, std::string data) {
    if (!flag) {
        engine::log().warn("app information download failed ({}); reading the resource \"info\"", data);
        auto* resources = world().system<engine::Resources>();
        auto text = resources ? resources->loadText("info") : std::nullopt;
        if (!text) engine::log().error("the resource \"info\" cannot be read");
        data = text.value_or("");
    }
    ParseData(data);
    // Set whatever ParseData returned: loaded means the attempt is over, not that it succeeded.
    // Show comes last because it reads IsVerify, which depends on the parsed data.
    is_load = true;
    if (auto* home = HomeControl::Instance.get()) home->Show();
}

bool InfoControl::ParseData(const std::string& data) {
    // Only the three lists start afresh. Switches, texts and need_upd keep their earlier values
    // where the channel has no such member.
    ads_list.clear();
    ads_dict.clear();
    rcm_list.clear();
    const std::string channelId = std::to_string(GameConfig::ChnlID);
    try {
        Json root = Json::parse(data);
        // JSON keys are text, hence the id as a string. contains must come before root[channelId],
        // which would insert a null member into this non-const object.
        if (!root.is_object() || !root.contains(channelId) || !root[channelId].is_object()) {
            engine::log().warn("app information has no object for channel {}", channelId);
            return false;
        }
        const Json& channel = root[channelId];
        auto has = [&](const char* name) { return channel.contains(name); };

        // Another version leaves vrf_flag as it was. Being read first, this answer survives a bad
        // member further down.
        if (has("vrfVersion") && IntegerMember(channel, "vrfVersion") == GameConfig::vrfVersion) vrf_flag = 1;
        if (has("adsflag")) ads_flag = IntegerMember(channel, "adsflag");
        if (has("rcmflag")) rcm_flag = IntegerMember(channel, "rcmflag");
        if (has("updflag")) upd_flag = IntegerMember(channel, "updflag");
        if (has("frmflag")) frm_flag = IntegerMember(channel, "frmflag");
        if (has("shrflag")) shr_flag = IntegerMember(channel, "shrflag");
        if (has("saveflag")) save_flag = IntegerMember(channel, "saveflag");
        if (has("rankflag")) rank_flag = IntegerMember(channel, "rankflag");
        if (has("version")) ver_new = TextMember(channel, "version");
        if (has("qqgroup")) qq_group = TextMember(channel, "qqgroup");
        if (has("updurl")) upd_url = TextMember(channel, "updurl");
        if (has("frmurl")) frm_url = TextMember(channel, "frmurl");
        if (has("saveurl")) save_url = TextMember(channel, "saveurl");
        if (has("rankurl")) rank_url = TextMember(channel, "rankurl");
        if (has("adslist"))
            DataCoder::Decode(TypedMember(channel, "adslist", Json::value_t::array, "an array"), ads_list);
        if (has("adsdict")) {
            // Weights that are not integers are skipped, not fatal.
            DataCoder::Decode(TypedMember(channel, "adsdict", Json::value_t::object, "an object"), ads_dict);
            // The weighted networks join the plain list too, in the map's name order and with no
            // check for duplicates.
            for (const auto& [name, weight] : ads_dict) ads_list.push_back(name);
        }
        if (has("rcmlist")) {
            for (const Json& item : TypedMember(channel, "rcmlist", Json::value_t::array, "an array"))
                if (auto record = RecomData::Parse(item)) rcm_list.push_back(std::move(*record));
            // Equal weights keep the file's order: 3, 5, 3 becomes 5, first 3, second 3. The order
            // decides which games are seen when there are more games than slots.
            std::stable_sort(rcm_list.begin(), rcm_list.end(),
                             [](const RecomData& a, const RecomData& b) { return a.Wij > b.Wij; });
        }

        auto fresh = MajorMinor(ver_new);
        auto mine = MajorMinor(ver_now);
        if (!fresh || !mine)
            throw BadMember("version \"" + (fresh ? ver_now : ver_new) + "\" is not major.minor");
        // The first number decides and the second breaks a tie: (2, 0) is newer than (1, 9), while
        // equal pairs need no update.
        need_upd = fresh->first > mine->first || (fresh->first == mine->first && fresh->second > mine->second);
        return true;
    } catch (const BadMember& e) {
        engine::log().error("app information: {}; the rest is not read", e.what());
    } catch (const Json::exception& e) {
        engine::log().error("app information is not valid JSON: {}", e.what());
    }
    return false;
}

std::vector<std::string> InfoControl::AdsList2() {
    // 64-bit sums: several 32-bit weights may add up past the 32-bit range.
    std::vector<std::pair<std::string, std::int64_t>> working(ads_dict.begin(), ads_dict.end());
    std::int64_t total = 0;
    for (const auto& [name, weight] : working) total += weight;
    if (total <= 0 || working.empty()) return ads_list;
    std::vector<std::string> result;
    auto& dice = world().random().engine();
    while (total > 0 && !working.empty()) {
        // Each network owns a stretch of the range as long as its weight. With weights 5, 3, 2 and
        // r = 6, the first fails and leaves r = 1, which is below 3, so the second is taken. The
        // next draw runs from 0 to 6 over the other two.
        std::int64_t r = std::uniform_int_distribution<std::int64_t>(0, total - 1)(dice);
        bool chose = false;
        for (auto it = working.begin(); it != working.end(); ++it) {
            // r is never negative, so a network of weight 0 is never chosen and is missing from a
            // drawn order.
            if (r < it->second) {
                total -= it->second;
                result.push_back(it->first);
                working.erase(it);
                chose = true;
                break;
            }
            r -= it->second;
        }
        if (!chose) break;  // cannot happen while total is the sum of the weights left; never spin
    }
    return result.empty() ? ads_list : result;
}
