#pragma once
// GameStorer: 旋转拼图's own store, a DataStorer whose keys carry the prefix
// the scene sets (GameName). It keeps the best time of each mode, all under
// one key ("levels"), read when the component comes up. One per scene (Instance).
#include "engine/core/ref.h"
#include "games/xzpt/best_times.h"
#include "shell/data/data_storer.h"

#include <string>

namespace XZPT {

class GameStorer : public DataStorer {
public:
    static engine::Ref<GameStorer> Instance;

    std::string typeName() const override { return "GameStorer"; }

    const std::string levels_key = "levels";
    BestTimes levels;  // mode value → best time, whole seconds

    // The sum of the modes with a best time (21 with all six).
    int Levels() const;
    // The sum of the best times (kept within 32 bits).
    int Times() const;
    // Keeps `time` as the mode's best unless a time as good is already kept.
    void Save(int level, int time);

protected:
    void awake() override;

private:
    void Load();
};

}  // namespace XZPT
