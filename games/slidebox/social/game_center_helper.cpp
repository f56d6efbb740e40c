/*
 * Maintains one shared helper through a static reference, which awake publishes and onDestroy
 * clears. Outgoing requests reach the platform service only when IsIOS is set, while incoming
 * answers are passed to listeners as events.
 */
#include "games/slidebox/social/game_center_helper.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "platform/game_center/game_center_service.h"
#include "shell/platform/platform_tool.h"

namespace slidebox {

engine::Ref<GameCenterHelper> GameCenterHelper::instance;

GameCenterHelper& GameCenterHelper::SharedCenter(engine::World& world) {
    if (auto* live = instance.get()) return *live;
    // Covers a helper that exists in the world but is not published in instance, skipping those
    // already destroyed.
    for (engine::Component* c : world.allComponents())
        if (auto* found = dynamic_cast<GameCenterHelper*>(c); found && !found->destroyed()) return *found;
    return world.createObject("GameCenterHelper").addComponent<GameCenterHelper>();
}

void GameCenterHelper::awake() {
    // A second helper removes its whole object and returns before it can replace the published
    // one.
    if (instance && instance.get() != this) {
        world().destroy(gameObject());
        return;
    }
    instance.reset(this);
    world().keepOnLoad(gameObject());
}

void GameCenterHelper::onDestroy() {
    // A duplicate being destroyed must not clear the reference to the live helper.
    if (instance.get() == this) instance.reset();
}

void GameCenterHelper::ShowAchievements() {
    if (PlatformTool::IsIOS) platform::GameCenterService::ShowAchievements();
}

void GameCenterHelper::ResetAchievements() {
    if (PlatformTool::IsIOS) platform::GameCenterService::ResetAchievements();
}

void GameCenterHelper::ReportAchievement(float percantage, const std::string& achivementId, bool showBanner) {
    if (PlatformTool::IsIOS) platform::GameCenterService::ReportAchievement(percantage, achivementId, showBanner);
}

void GameCenterHelper::AchievementSubmitted(const std::string& result) {
    const std::size_t cut = result.find('_');
    if (cut == std::string::npos) {
        engine::log().warn("GameCenterHelper: achievement answer '{}' has no '_'", result);
        GCAchievementSubmitted.invoke(result, "");
        return;
    }
    // Text after a second underscore is dropped: "a_b_c" raises the event with "a" and "b".
    const std::size_t next = result.find('_', cut + 1);
    GCAchievementSubmitted.invoke(result.substr(0, cut),
                                  result.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1));
}

void GameCenterHelper::AchievementReset(const std::string& error) { GCAchievementsReset.invoke(error); }

}  // namespace slidebox
