/*
 * Keeps the game's saved values in whichever settings store is bound at the moment of each call,
 * so nothing is cached here and a store bound later takes effect at once. Counters and switches
 * pass through the small integer helpers. The two statuses are saved as text instead, and the same
 * name table serves both writing and parsing, so the two directions agree. Text that matches no
 * name is logged and replaced by the most cautious status.
 */
#include "games/slidebox/prefs/prefs_center.h"

#include "engine/core/log.h"
#include "shell/data/progress_store.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <string_view>
#include <utility>

namespace slidebox {

namespace {

// These texts are the stored format itself: changing one makes the value already saved under it
// unreachable, and the getter falls back to its default.
constexpr const char* kRateUsStatusKey = "RateUsStatus";
constexpr const char* kLevelsCompleteKey = "LevelsCompleteQTY";
constexpr const char* kLevelsCompleteRepKey = "LevelsCompleteQTYRep";
constexpr const char* kLaterRateLevelKey = "LaterRateLevel";
constexpr const char* kIsSoundOnKey = "IsSoundOn";
constexpr const char* kGameEnterCountKey = "GameEnterCount";
constexpr const char* kIsTestLevelKey = "IsTestLevel";
constexpr const char* kTestLevelKey = "TestLevel";

// Looked up anew for each call; the operation name serves only the log line. The result may be
// null, so callers test it before use.
engine::SettingsStore* prefsStore(const char* operation) {
    engine::SettingsStore* s = ProgressStoreBinding::current();
    if (!s) engine::log().error("PrefsCenter.{}: no settings store is bound; the value is not kept", operation);
    return s;
}

// The default covers two cases: no store is bound, or the store has nothing to return under the
// key.
int readPrefInt(const std::string& key, int def = 0) {
    auto* s = prefsStore("read");
    return s ? s->getInt(key, def) : def;
}

void writePrefInt(const std::string& key, int value) {
    if (auto* s = prefsStore("write")) s->setInt(key, value);
}

bool readPrefBool(const std::string& key) { return readPrefInt(key, 0) == 1; }
void writePrefBool(const std::string& key, bool on) { writePrefInt(key, on ? 1 : 0); }

// The length test must come first, since std::equal reads as many characters from b as a has. The
// casts are needed because std::tolower is undefined for negative char values.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Member names in value order; a text that names none of them gives nullopt.
template <class Enum, std::size_t N>
std::optional<Enum> parseMemberName(std::string_view text, const std::array<const char*, N>& names) {
    // The index becomes the enum value, so this works only for enums numbered from 0 without gaps.
    // For example, "unlocked" matches the second level name, index 1, which is UnLocked.
    for (std::size_t i = 0; i < N; ++i)
        if (equalsIgnoringCase(text, names[i])) return static_cast<Enum>(i);
    return std::nullopt;
}

// The order must follow the enum values, and the spelling is what gets saved: apart from letter
// case, a changed name no longer matches values stored earlier.
constexpr std::array<const char*, 3> kLevelStatusNames{"Passed", "UnLocked", "Locked"};
constexpr std::array<const char*, 3> kRateUsNames{"NotShownYet", "Later", "BannedToShow"};

// Bounds-checked lookup: with three names, 2 gives the last one, while 3 or -1 gives an empty
// text.
template <std::size_t N>
const char* memberName(int value, const std::array<const char*, N>& names) {
    return value >= 0 && static_cast<std::size_t>(value) < N ? names[static_cast<std::size_t>(value)] : "";
}

}  // namespace

const char* ToString(LevelStatus status) { return memberName(static_cast<int>(status), kLevelStatusNames); }
const char* ToString(PrefsCenter::RateUsStatus status) { return memberName(static_cast<int>(status), kRateUsNames); }

// The number is not padded: level 7 gives "LevelStatus7", unlike the two-digit level file names.
std::string PrefsCenter::LevelStatusKey(int levelNumber) {
    return std::string("LevelStatus").append(std::to_string(levelNumber));
}

LevelStatus PrefsCenter::GetLevelStatus(int levelNumber) {
    auto* s = prefsStore("GetLevelStatus");
    const std::string key = LevelStatusKey(levelNumber);
    // Testing for the key first keeps an untouched level, which is normal, apart from a damaged
    // text, which is logged below.
    if (!s || !s->hasKey(key)) return LevelStatus::Locked;
    const std::string text = s->getString(key);
    if (auto status = parseMemberName<LevelStatus>(text, kLevelStatusNames)) return *status;
    // Never written by the game; a damaged value keeps the level shut rather than stopping the game.
    engine::log().error("PrefsCenter: '{}' under {} is not a level status; read as Locked", text, key);
    return LevelStatus::Locked;
}

void PrefsCenter::SetLevelStatus(int levelNumber, LevelStatus status) {
    if (auto* s = prefsStore("SetLevelStatus")) s->setString(LevelStatusKey(levelNumber), ToString(status));
}

int PrefsCenter::HighestPassedLevel(int levelsQty) {
    // Searching downwards makes the first hit the highest, and gaps don't matter: with levels 1
    // and 4 passed out of 5, the result is 4. A quantity of 0 or less skips the loop.
    for (int n = levelsQty; n >= 1; --n)
        if (GetLevelStatus(n) == LevelStatus::Passed) return n;
    return 0;
}

PrefsCenter::RateUsStatus PrefsCenter::RateUs() {
    auto* s = prefsStore("RateUs");
    if (!s) return RateUsStatus::NotShownYet;
    const std::string text = s->getString(kRateUsStatusKey);
    // An empty text counts as never asked, so it returns before the parser and logs no error.
    if (text.empty()) return RateUsStatus::NotShownYet;
    if (auto status = parseMemberName<RateUsStatus>(text, kRateUsNames)) return *status;
    engine::log().error("PrefsCenter: '{}' under {} is not a rating status; read as NotShownYet", text,
                        kRateUsStatusKey);
    return RateUsStatus::NotShownYet;
}

void PrefsCenter::SetRateUs(RateUsStatus status) {
    if (auto* s = prefsStore("SetRateUs")) s->setString(kRateUsStatusKey, ToString(status));
}

int PrefsCenter::LevelsCompleteQTY() { return readPrefInt(kLevelsCompleteKey); }
void PrefsCenter::SetLevelsCompleteQTY(int value) { writePrefInt(kLevelsCompleteKey, value); }
int PrefsCenter::LevelsCompleteQTY_Rep() { return readPrefInt(kLevelsCompleteRepKey); }
void PrefsCenter::SetLevelsCompleteQTY_Rep(int value) { writePrefInt(kLevelsCompleteRepKey, value); }
int PrefsCenter::LaterRateLevelSaved() { return readPrefInt(kLaterRateLevelKey); }
void PrefsCenter::SetLaterRateLevelSaved(int value) { writePrefInt(kLaterRateLevelKey, value); }
int PrefsCenter::GameEnterCount() { return readPrefInt(kGameEnterCountKey); }
void PrefsCenter::SetGameEnterCount(int value) { writePrefInt(kGameEnterCountKey, value); }
int PrefsCenter::TestLevelNumber() { return readPrefInt(kTestLevelKey); }
void PrefsCenter::SetTestLevelNumber(int value) { writePrefInt(kTestLevelKey, value); }

// With nothing saved this reads false, because the integer default is 0; sound that should start
// switched on has to be written first.
bool PrefsCenter::IsSoundOn() { return readPrefBool(kIsSoundOnKey); }
void PrefsCenter::SetIsSoundOn(bool on) { writePrefBool(kIsSoundOnKey, on); }
bool PrefsCenter::IsTestLevel() { return readPrefBool(kIsTestLevelKey); }
void PrefsCenter::SetIsTestLevel(bool on) { writePrefBool(kIsTestLevelKey, on); }

// The caller's key is used unchanged and shares one key space with the constants above, so it must
// differ from all of them. The setter only ever writes true.
bool PrefsCenter::IsIntroduced(const std::string& key) { return readPrefBool(key); }
void PrefsCenter::SetIntroduced(const std::string& key) { writePrefBool(key, true); }

bool PrefsCenter::GetIsAchievUnlocked(const std::string& id) { return readPrefBool(id); }
void PrefsCenter::SetIsAchievUnlocked(const std::string& id) { writePrefBool(id, true); }

}  // namespace slidebox
