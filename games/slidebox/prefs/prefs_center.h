#pragma once
// PrefsCenter: the game's own persistent values in the program's settings
// store, under plain keys without a game prefix: level statuses, completion
// counters, the rating prompt's state, the sound switch and the start-on-level
// hook. Booleans are stored as the integer 1 or 0 (only 1 reads as true);
// enumerations as the text of their member name, read back ignoring case.
// Writes are not flushed here: the program flushes the store when it ends.
// With no store bound (ProgressStoreBinding), reads give the defaults and
// writes are dropped, both logged.
#include "games/slidebox/prefs/level_status.h"

#include <cstdint>
#include <string>

namespace slidebox {

class PrefsCenter {
public:
    enum class RateUsStatus : std::int32_t { NotShownYet = 0, Later = 1, BannedToShow = 2 };

    // "LevelStatus" + n; a missing (or unreadable) status reads Locked.
    static LevelStatus GetLevelStatus(int levelNumber);
    static void SetLevelStatus(int levelNumber, LevelStatus status);
    // The highest of levels 1..levelsQty whose status is Passed; 0 for none.
    static int HighestPassedLevel(int levelsQty);

    // "RateUsStatus"; missing, empty or unreadable reads NotShownYet.
    static RateUsStatus RateUs();
    static void SetRateUs(RateUsStatus status);

    static int LevelsCompleteQTY();
    static void SetLevelsCompleteQTY(int value);
    static int LevelsCompleteQTY_Rep();
    static void SetLevelsCompleteQTY_Rep(int value);
    static int LaterRateLevelSaved();
    static void SetLaterRateLevelSaved(int value);
    static int GameEnterCount();
    static void SetGameEnterCount(int value);
    static int TestLevelNumber();
    static void SetTestLevelNumber(int value);

    static bool IsSoundOn();
    static void SetIsSoundOn(bool on);
    static bool IsTestLevel();
    static void SetIsTestLevel(bool on);

    // Whether the kind of cell stored under `key` (CellIntroductions) has had its toast.
    static bool IsIntroduced(const std::string& key);
    static void SetIntroduced(const std::string& key);

    static bool GetIsAchievUnlocked(const std::string& id);
    static void SetIsAchievUnlocked(const std::string& id);

    static std::string LevelStatusKey(int levelNumber);
};

const char* ToString(LevelStatus status);
const char* ToString(PrefsCenter::RateUsStatus status);

}  // namespace slidebox
