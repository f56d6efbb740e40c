#pragma once
// GameStorer: 黑白无双's progress in its own keys (prefix GameName, set in
// the scene to "黑白无双", since other games' storers use the same words):
// the level to open ("play") and the best time of every level passed
// ("levels", a JSON object level → seconds). MaxPass, the highest level
// passed, is the largest level stored.
#include "shell/data/data_storer.h"

#include "engine/core/ref.h"

#include <map>
#include <string>

namespace hbws {

class GameStorer : public DataStorer {
public:
    static engine::Ref<GameStorer> Instance;
    static constexpr const char* play_key = "play";
    static constexpr const char* levels_key = "levels";

    std::string typeName() const override { return "GameStorer"; }

    int PlayLevel = 1;
    int MaxPass = 0;
    std::map<int, int> levels;  // level → best time in seconds

    // Reads "play" and "levels"; unreadable "levels" leaves no level passed (logged).
    void Load();
    // PlayLevel = play, stored.
    void Save(int play);
    // A pass of `level` in `time` seconds: kept when it is the level's first
    // or a better time; MaxPass raised.
    void Save(int level, int time);
    // The sum of all best times, within the leaderboard's 32-bit range.
    int Times() const;
    // Raises MaxPass to `level` (in memory only).
    void Refresh(int level);

protected:
    void awake() override;
};

}  // namespace hbws
