#pragma once
// TimeManager: the play timer of a game scene. While counting it adds the
// frames' durations and, each time more than a second has gathered, adds one
// second to the count of the game being played (GameData::dicGame), stored
// and flushed under "time" + game number so the game can read it at any
// moment, and shows the count in the game's text. At most one second is
// counted per frame; the surplus waits for later frames. While something
// covers the game (PlayClockHold, the teen-mode lock) nothing is gathered.
// It also keeps a best time per level of the current game
// ("<game name>OptimalTime<level>").
//
// One sits in each game scene that uses it; games reach it through nInstace
// (the latest created wins).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace engine { class SettingsStore; }

class TimeManager : public engine::Component {
public:
    static engine::Ref<TimeManager> nInstace;

    std::string typeName() const override { return "TimeManager"; }

    bool isStar = false;               // counting
    engine::Ref<engine::Text> showTime;  // shows the count
    float mTimeJud = 0;                // seconds gathered since the last counted second

    // Starts counting into nTxt. Resets neither the stored count nor the
    // gathered fraction: a fresh count needs SetTimer(id, 0) first.
    void StarTime(engine::Text* nTxt);
    // Stops counting; the stored count stays.
    void StopTime();

    int GetTimer(int nType) const;
    void SetTimer(int nType, int nTime);

    // Keeps the lower of the stored best time of (current game, nLevel) and
    // nTime. A time of 0 (or below) never replaces a stored one, since 0 reads
    // as "none" and would erase the record.
    void SaveOptimal(int nLevel, int nTime);
    int GetOptimal(int nLevel) const;

    // A duration in seconds as the games show it: "59秒", "60秒", "1 分 1 秒",
    // "2 分 " (whole minutes keep the trailing space).
    static std::string TImeConversion(int nTime);

protected:
    void awake() override;
    void update() override;

private:
    engine::SettingsStore* store(const char* operation) const;
};
