#pragma once
// LeaderBoardSettings: the game-centre identifiers of the leaderboard and the
// achievements, per platform.
#include "engine/di/signal.h"

#include <cstdint>
#include <string>
#include <vector>

namespace slidebox {

struct AchievementData {
    std::string nameAchievs;
    std::string idIOS;
    std::string idAndroid;
    std::int32_t value = 0;

    // The iPhone id on iOS builds, the Android one elsewhere.
    const std::string& Id() const;
    const std::string& NameAchievs() const { return nameAchievs; }
    std::int32_t Value() const { return value; }
};

class LeaderBoardSettings : public engine::di::IInitializable {
public:
    struct Settings {
        bool doAuthenticate = false;
        std::string leaderboardIdIOS;
        std::string leaderboardIdAndroid;
        bool doOpenDirectly = false;
        std::vector<AchievementData> achievements;
    };

    explicit LeaderBoardSettings(const Settings& settings) : settings_(settings) {}

    void Initialize() override {}

    const std::string& LeaderboardID() const;
    bool DoAuthenticate() const { return settings_.doAuthenticate; }
    bool DoOpenDirectly() const { return settings_.doOpenDirectly; }
    const std::vector<AchievementData>& Achievements() const { return settings_.achievements; }

private:
    Settings settings_;
};

}  // namespace slidebox
