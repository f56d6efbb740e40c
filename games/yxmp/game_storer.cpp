/*
 * Keeps progress in fields and mirrors it to stored keys. Each Save overload updates memory first
 * and then writes its own key, while Load rebuilds the fields from both keys and derives MaxPass
 * again. Load runs from awake, right after Instance is set.
 */
#include "games/yxmp/game_storer.h"

#include "engine/core/log.h"
#include "shell/data/data_coder.h"
#include "shell/play/level_progress.h"

#include <nlohmann/json.hpp>

#include <cstdint>

namespace yxmp {

engine::Ref<GameStorer> GameStorer::Instance;

void GameStorer::awake() {
    Instance.reset(this);
    Load();
}

int GameStorer::Times() const {
    std::int64_t total = 0;
    for (const auto& [level, time] : levels) total += time;
    return play::ClampedTotal(total);
}

void GameStorer::Save(int play) {
    PlayLevel = play;
    DataStorer::Save(play_key, PlayLevel);
}

void GameStorer::Save(int level, int time) {
    const auto known = levels.find(level);
    // With 14 stored, a time of 14 or 20 changes nothing and 12 replaces it. Returning before
    // MaxPass is safe, since a known stage was already counted.
    if (known != levels.end() && known->second <= time) return;
    levels[level] = time;
    DataStorer::Save(levels_key, DataCoder::Encode(levels).dump());
    MaxPass = std::max(MaxPass, level);
}

void GameStorer::Load() {
    DataStorer::Load(play_key, PlayLevel, 1);
    std::string text;
    DataStorer::Load(levels_key, text, "");
    levels.clear();
    MaxPass = 0;
    if (text.empty()) return;
    // The false argument makes a syntax error yield a discarded value instead of an exception,
    // which the next test catches.
    const nlohmann::json table = nlohmann::json::parse(text, nullptr, false);
    if (table.is_discarded() || !table.is_object()) {
        engine::log().error("异行谜盘: the stored best times ({}) are not a JSON object; none are read", Key(levels_key));
        return;
    }
    DataCoder::Decode(table, levels);  // members that are no integers are skipped
    if (levels.size() != table.size())
        engine::log().warn("异行谜盘: {} of the stored best times are not stage numbers and times; skipped",
                           table.size() - levels.size());
    for (const auto& [level, time] : levels) MaxPass = std::max(MaxPass, level);
}

}  // namespace yxmp
