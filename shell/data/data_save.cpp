/*
 * Keeps per-game progress as integers in the bound settings store, which each operation looks up
 * anew. The setters compare with the stored value first and return without writing when it should
 * stand. Reading the highest level can itself write, through SetMaxLeve.
 */
#include "shell/data/data_save.h"

#include "engine/core/log.h"
#include "shell/data/progress_store.h"

namespace {

engine::SettingsStore* store(const char* operation) {
    engine::SettingsStore* s = ProgressStoreBinding::current();
    if (!s) engine::log().error("DataSave.{}: no settings store is bound; progress is not kept", operation);
    return s;
}

std::string maxLevelKey(const std::string& GameID) { return DataSave::MaxLeve + GameID; }

// The underscore keeps game "1" level 12 ("BestScore_1_12") apart from game "11" level 2
// ("BestScore_11_2").
std::string bestTimeKey(const std::string& GameID, int nLeve) {
    return DataSave::timeSplicing(GameID) + std::to_string(nLeve);
}

}  // namespace

void DataSave::SetMaxLeve(const std::string& GameID, int nLeve) {
    auto* s = store("SetMaxLeve");
    if (!s) return;
    const std::string key = maxLevelKey(GameID);
    // A missing level reads as 0, so zero or negative levels are not stored; an equal level skips
    // the flush.
    if (s->getInt(key, 0) >= nLeve) return;
    s->setInt(key, nLeve);
    s->flush();
}

int DataSave::GetMaxLeve(const std::string& GameID) {
    auto* s = store("GetMaxLeve");
    const std::string key = maxLevelKey(GameID);
    const int stored = s ? s->getInt(key, 0) : 0;
    if (stored > 0) return stored;
    // A value of another type (logged by the store) is not a missing one: it
    // stays stored until the game records a level.
    if (s && s->typeOf(key).value_or(engine::SettingsStore::ValueType::Int) != engine::SettingsStore::ValueType::Int)
        return 1;
    // Reached when the key is missing or holds an integer below 1; with no store bound the write
    // is dropped and 1 is still returned.
    SetMaxLeve(GameID, 1);
    return 1;
}

int DataSave::GetPassedLeve(const std::string& GameID) {
    auto* s = store("GetPassedLeve");
    const int stored = s ? s->getInt(maxLevelKey(GameID), 0) : 0;
    return stored > 0 ? stored : 0;
}

int DataSave::SetBestTime(const std::string& GameID, int nLeve, int nScore) {
    auto* s = store("SetBestTime");
    if (!s) return nScore;
    const int best = GetBestTime(GameID, nLeve);
    if (nScore < 0) {
        engine::log().warn("DataSave.SetBestTime: negative time {} for {} level {} ignored", nScore, GameID, nLeve);
        return best;
    }
    // With 40 stored, 35 goes on to be written, while 40, 52 and 0 leave it at 40; while best is
    // 0, the first time is taken as it is.
    if (best != 0 && (nScore >= best || nScore == 0)) return best;
    s->setInt(bestTimeKey(GameID, nLeve), nScore);
    s->flush();
    return nScore;
}

int DataSave::GetBestTime(const std::string& GameID, int nLeve) {
    auto* s = store("GetBestTime");
    return s ? s->getInt(bestTimeKey(GameID, nLeve), 0) : 0;
}

std::string DataSave::timeSplicing(const std::string& GameID) { return BestScore + GameID + "_"; }
