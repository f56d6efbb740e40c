#pragma once
// GameStorer: 异行谜盘's progress in its own keys (prefixed with GameName,
// "YXMP" in the scene): "play", the stage to open when the scene starts, and
// "levels", the best time of every stage passed as one JSON object of
// decimal texts ({"1":"14","2":"31"}). MaxPass, the highest stage with a
// recorded time, is derived from the times. Loaded when created; a damaged
// "levels" text is logged and what could be read stays. One per scene.
#include "engine/core/ref.h"
#include "shell/data/data_storer.h"

#include <map>

namespace yxmp {

class GameStorer : public DataStorer {
public:
    static engine::Ref<GameStorer> Instance;

    static constexpr const char* play_key = "play";
    static constexpr const char* levels_key = "levels";

    std::string typeName() const override { return "GameStorer"; }

    int PlayLevel = 1;
    int MaxPass = 0;
    std::map<int, int> levels;  // stage → best time, seconds

    // The sum of all best times, kept within the leaderboard's 32-bit value.
    int Times() const;
    // The stage to open at the next start.
    void Save(int play);
    // A pass of `level` in `time` seconds: kept when it is the first or a better time.
    void Save(int level, int time);

    void Load();

protected:
    void awake() override;
};

}  // namespace yxmp
