#pragma once
// GameCenterHelper: the bridge to Apple's Game Center. The first one keeps
// itself across scene loads and later copies remove themselves. On this
// platform its calls do nothing; the native side's answers are still turned
// into its events.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"

#include <cstdint>
#include <string>

namespace engine { class World; }

namespace slidebox {

class GameCenterHelper : public engine::Component {
public:
    enum class GCStatus : std::int32_t { kGCAuthenticating = 0, kGCAuthenticated = 1 };

    static engine::Ref<GameCenterHelper> instance;

    std::string typeName() const override { return "GameCenterHelper"; }

    // The live helper: the published one, one found in the scene, or one on
    // a new object "GameCenterHelper".
    static GameCenterHelper& SharedCenter(engine::World& world);

    GCStatus currentStatus = GCStatus::kGCAuthenticating;
    std::string playerName, playerAlias, playerId;

    engine::Event<bool> GCUserAuthenticated;
    engine::Event<std::string> GCScoreSubmitted;
    engine::Event<std::string, std::string> GCAchievementSubmitted;
    engine::Event<std::string> GCAchievementsReset;
    engine::Event<std::string> GCMyScoreFetched;

    void ShowAchievements();
    void ResetAchievements();
    void ReportAchievement(float percantage, const std::string& achivementId, bool showBanner);

    // "<id>_<result>" from the native side.
    void AchievementSubmitted(const std::string& result);
    void AchievementReset(const std::string& error);

protected:
    void awake() override;
    void onDestroy() override;
};

}  // namespace slidebox
