/*
 * Funnels both ways out, Escape polled in update and direct calls, into Leave, where one flag lets
 * only the first through.
 */
#include "shell/play/hub_exit.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "shell/hub/scene_load.h"
#include "shell/rank/rank_control.h"

namespace play {

engine::Ref<HubExit> HubExit::Instance;

void HubExit::awake() { Instance.reset(this); }

void HubExit::update() {
    if (!escapeGoesHome || leaving_) return;
    auto* events = world().system<engine::EventSystem>();
    if (events && events->keyPressed("Escape")) Leave();
}

bool HubExit::Leave() {
    if (leaving_) return false;
    // Set before the callback and Save run, so a Leave call made from inside them returns false.
    leaving_ = true;
    if (submission) {
        // No result, or no leaderboard client, skips only the submission; the return to the hub
        // still follows.
        if (const std::optional<Submission> result = submission()) {
            if (RankControl* rank = RankControl::Instance.get())
                rank->Save(gameNumber, result->value1, result->value2);
            else
                engine::log().warn("game {}: no leaderboard client; the result ({}, {}) is not submitted", gameNumber,
                                   result->value1, result->value2);
        }
    }
    SceneLoad::ReturnToHub(world());
    return true;
}

}  // namespace play
