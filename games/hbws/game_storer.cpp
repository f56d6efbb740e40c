/*
 * Keeps the level to open and the best times in memory and writes them through DataStorer as they
 * change. Waking resets the fields and loads both keys; from then on the map of times is the
 * source for the total and, at load, for MaxPass.
 */
#include "games/hbws/game_storer.h"

#include "engine/core/log.h"
#include "shell/data/data_coder.h"
#include "shell/play/level_progress.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>

namespace hbws {

engine::Ref<GameStorer> GameStorer::Instance;

void GameStorer::awake() {
    Instance.reset(this);
    PlayLevel = 1;
    MaxPass = 0;
    levels.clear();
    Load();
}

namespace detail_storer {

void DecodeLevels(const std::string& text, std::map<int, int>& levels, const std::string& key) {
    // The false argument turns off parse exceptions: bad text comes back as a discarded value,
    // tested next.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        engine::log().error("黑白无双: the stored best times ({}) are not a JSON object; no level counts as passed",
                            key);
        return;
    }
    DataCoder::Decode(doc, levels);
}

}  // namespace detail_storer

void GameStorer::Load() {
    DataStorer::Load(play_key, PlayLevel, 1);
    std::string text;
    DataStorer::Load(levels_key, text, "");
    levels.clear();
    if (!text.empty()) detail_storer::DecodeLevels(text, levels, Key(levels_key));
    // Only levels from 1 count; a stored key of 0 or below is no level.
    for (auto it = levels.begin(); it != levels.end();)
        it = it->first < 1 ? levels.erase(it) : std::next(it);
    // The map is ordered by level, so its last key is the highest level passed; levels 1, 2 and 9
    // give 9.
    MaxPass = levels.empty() ? 0 : levels.rbegin()->first;
}

void GameStorer::Save(int play) {
    PlayLevel = play;
    DataStorer::Save(play_key, play);
}

void GameStorer::Save(int level, int time) {
    const auto found = levels.find(level);
    // A slower repeat leaves the old time: with 40 stored, 55 changes nothing and 31 replaces it.
    if (found == levels.end() || time < found->second) levels[level] = time;
    DataStorer::Save(levels_key, DataCoder::Encode(levels).dump());
    Refresh(level);
}

int GameStorer::Times() const {
    // Summed in 64 bits so that large stored times cannot overflow before the total is clamped.
    std::int64_t sum = 0;
    for (const auto& [level, time] : levels) sum += time;
    return play::ClampedTotal(sum);
}

void GameStorer::Refresh(int level) { MaxPass = std::max(MaxPass, level); }

}  // namespace hbws
