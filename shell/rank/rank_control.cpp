/*
 * Builds request URLs for the leaderboard server, sends them asynchronously and merges the answers
 * into rank_datas. The all-games query returns through LoadBack, while the one-game query and the
 * result submission share sendOne; both ways end in ParseAnswer and then UIRefresh, which makes
 * the hub redraw its lines from the cache. The place names come from PosControl at the moment a
 * URL is built, so a lookup that finishes later affects only later requests. Three flags record
 * the state of the all-games query and decide whether LoadIfMissed sends it again.
 */
#include "shell/rank/rank_control.h"

#include "engine/core/log.h"
#include "shell/core/game_config.h"
#include "platform/device_id.h"
#include "shell/rank/pos_control.h"
#include "shell/rank/star_show_phxt.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

engine::Ref<RankControl> RankControl::Instance;

namespace {

using nlohmann::json;

// Reads an integer member only if it fits 32 bits; a missing member, a string or a fraction such
// as 3.0 gives nullopt. The unsigned case is tested first because the parser stores non-negative
// numbers as unsigned, and a huge one would turn negative if read as int64. For example,
// 2147483647 is accepted and 2147483648 is refused.
std::optional<std::int32_t> int32Member(const json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned()) {
        const auto v = it->get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) return std::nullopt;
        return static_cast<std::int32_t>(v);
    }
    const auto v = it->get<std::int64_t>();
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(v);
}

}  // namespace

void RankControl::onEnable() {
    // Enabling can happen more than once; only the first time publishes this component as
    // Instance.
    if (published_) return;
    published_ = true;
    Instance.reset(this);
}

std::string RankControl::query(const char* path, const int* game_id) const {
    const PosControl* pos = PosControl::Instance.get();
    std::string url = GameConfig::Server() + path;
    url += "?plat_id=" + std::to_string(GameConfig::PlatID);
    url += "&chnl_id=" + std::to_string(GameConfig::ChnlID);
    if (game_id) url += "&game_id=" + std::to_string(*game_id);
    // Place names are free text, so they are escaped to keep them from breaking the query; without
    // a PosControl both are sent empty.
    url += "&city=" + NetworkTool::UrlEncode(pos ? pos->CityName : "");
    url += "&province=" + NetworkTool::UrlEncode(pos ? pos->ProvinceName : "");
    url += "&key=" + platform::DeviceId::Get();  // hex digits: nothing to escape
    return url;
}

void RankControl::Load() {
    askedAll_ = true;
    allInFlight_ = true;
    // The answer may arrive after this component is gone, so the callback holds a Ref and checks
    // it instead of capturing a bare pointer.
    engine::Ref<RankControl> self(this);
    NetworkTool::AsyncGet(*this, query(GameConfig::RanksPath, nullptr), [self](bool flag, std::string data) {
        RankControl* r = self.get();
        if (!r) return;
        r->allInFlight_ = false;
        // Once true this stays true, so a later failed query does not make LoadIfMissed ask again.
        // It follows the transport result alone: an answer that ParseAnswer rejects still counts
        // as answered.
        r->answeredAll_ = r->answeredAll_ || flag;
        r->LoadBack(flag, data);
    });
}

void RankControl::LoadIfMissed() {
    if (askedAll_ && !allInFlight_ && !answeredAll_) Load();
}

void RankControl::Load(int game_id, ToolEvent<RankData> callback) {
    sendOne(query(GameConfig::RankPath, &game_id), game_id, std::move(callback));
}

void RankControl::Save(int game_id, int value1, int value2, ToolEvent<RankData> callback) {
    std::string url = query(GameConfig::SavePath, &game_id);
    url += "&value1=" + std::to_string(value1);
    url += "&value2=" + std::to_string(value2);
    sendOne(url, game_id, std::move(callback));
}

void RankControl::sendOne(const std::string& url, int game_id, ToolEvent<RankData> callback) {
    engine::Ref<RankControl> self(this);
    NetworkTool::AsyncGet(*this, url, [self, game_id, callback = std::move(callback)](bool ok, std::string data) {
        RankControl* r = self.get();
        if (!r) return;
        if (ok) r->ParseAnswer(data, false);
        // The callback runs on failure too, and then receives whatever was cached earlier or a
        // fresh record with ranks of -1. It runs after parsing, so on success it sees the new
        // ranks.
        if (callback) callback(ok, r->Get(game_id));
        r->UIRefresh();
    });
}

RankData RankControl::Get(int game_id) const {
    if (auto it = rank_datas.find(game_id); it != rank_datas.end()) return it->second;
    RankData fresh;
    fresh.game_id = game_id;
    return fresh;
}

void RankControl::LoadBack(bool flag, const std::string& data) {
    if (flag) ParseAnswer(data, true);
    UIRefresh();
}

void RankControl::UIRefresh() {
    if (StarShowPHxt* hub = StarShowPHxt::nInstace.get()) hub->InitTxt();
}

void RankControl::ParseAnswer(const std::string& data, bool many) {
    // With exceptions turned off, malformed text yields a discarded value, which is not an object,
    // so the next test covers broken JSON as well.
    const json answer = json::parse(data, nullptr, false);
    if (!answer.is_object()) {
        engine::log().warn("RankControl: the leaderboard answer is not a JSON object; nothing changes");
        return;
    }
    const auto code = int32Member(answer, "code");
    if (!code || *code != 0) {
        engine::log().warn("RankControl: the leaderboard answered without code 0; nothing changes");
        return;
    }
    const auto payload = answer.find("data");
    if (payload == answer.end() || (many ? !payload->is_array() : !payload->is_object())) {
        engine::log().warn("RankControl: the leaderboard answer has no \"data\" {}; nothing changes",
                           many ? "array" : "object");
        return;
    }
    // A single rank object is wrapped in a one-element array so that both answer forms go through
    // the same loop.
    const json items = many ? *payload : json::array({*payload});
    for (const json& item : items) {
        std::optional<std::int32_t> id, city, province, country;
        if (item.is_object()) {
            id = int32Member(item, "game_id");
            city = int32Member(item, "city");
            province = int32Member(item, "province");
            country = int32Member(item, "country");
        }
        if (!id || !city || !province || !country) {
            engine::log().error("RankControl: a rank object lacks an integer game_id, city, province or country; "
                                "the rest of the answer is dropped");
            return;
        }
        // An existing record is reused and a new game gets one. This comes after all four members
        // are checked, so a record is never half updated.
        RankData& record = rank_datas.try_emplace(*id).first->second;
        record.game_id = *id;
        record.city_rank = *city;
        record.province_rank = *province;
        record.country_rank = *country;
    }
}
