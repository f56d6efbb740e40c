/*
 * Keeps progress in memory and writes each change to the settings store at once. The table of best
 * times is the source for both MaxPass and Times; MaxPass itself is never stored.
 */
#include "games/szlx/game_storer.h"

#include "engine/core/log.h"
#include "shell/data/data_coder.h"
#include "shell/play/level_progress.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace szlx {

engine::Ref<GameStorer> GameStorer::Instance;

void GameStorer::awake() {
    Instance.reset(this);
    PlayLevel = 1;
    GuideFlag = 0;
    MaxPass = 0;
    levels.clear();
    Load();
}

void GameStorer::Load() {
    DataStorer::Load(play_key, PlayLevel, 1);
    DataStorer::Load(guide_key, GuideFlag, 0);
    std::string text;
    DataStorer::Load(levels_key, text, "");
    if (text.empty()) return;
    try {
        const nlohmann::json table = nlohmann::json::parse(text);
        if (!table.is_object()) return;
        DataCoder::Decode(table, levels);
        // The highest level with a stored time counts as passed, even with gaps: times for 1, 2
        // and 5 give 5.
        for (const auto& [level, time] : levels) MaxPass = std::max(MaxPass, level);
    } catch (const std::exception& e) {
        engine::log().error("数字连线: the stored best times under \"{}\" cannot be read: {}", Key(levels_key), e.what());
    }
}

void GameStorer::Save(int level, int time) {
    const auto it = levels.find(level);
    // Lower is better: with 30 stored, 35 or 30 changes nothing and 25 replaces it.
    if (it != levels.end() && it->second <= time) return;
    levels[level] = time;
    DataStorer::Save(levels_key, DataCoder::Encode(levels).dump());
    MaxPass = std::max(MaxPass, level);
}

int GameStorer::Times() const {
    std::int64_t total = 0;
    for (const auto& [level, time] : levels) total += time;
    return play::ClampedTotal(total);
}

void GameStorer::Play(int play) {
    PlayLevel = play;
    DataStorer::Save(play_key, PlayLevel);
}

void GameStorer::Guide() {
    GuideFlag = 1;
    DataStorer::Save(guide_key, GuideFlag);
}

// Lasts only until the next awake, which works MaxPass out from the stored times again.
void GameStorer::Refresh(int level) { MaxPass = std::max(MaxPass, level); }

}  // namespace szlx
