#pragma once
// GameStorer: 数字连线's progress in the settings store, under the prefix set
// in the scene ("SZLX"): the level to open next under "play", each level's
// best time in whole seconds under "levels" (a JSON object level → time),
// and from it the highest level passed. The guide flag is read from and
// written to "play" as well, so once a level number is stored there the
// guide counts as shown.
#include "engine/core/ref.h"
#include "shell/data/data_storer.h"

#include <cstdint>
#include <map>
#include <string>

namespace szlx {

class GameStorer : public DataStorer {
public:
    static engine::Ref<GameStorer> Instance;

    static constexpr const char* play_key = "play";
    static constexpr const char* guide_key = "play";
    static constexpr const char* levels_key = "levels";

    std::string typeName() const override { return "GameStorer"; }

    int PlayLevel = 1;
    int GuideFlag = 0;
    int MaxPass = 0;
    std::map<int, int> levels;  // level → best time, whole seconds

    void Load();
    // Keeps `time` for `level` unless a time as good is stored; raises MaxPass.
    void Save(int level, int time);
    // The sum of every stored best time, summed in 64 bits and kept in range.
    int Times() const;
    void Play(int play);
    void Guide();
    // Raises MaxPass to `level` (not stored).
    void Refresh(int level);

protected:
    void awake() override;
};

}  // namespace szlx
