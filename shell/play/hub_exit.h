#pragma once
// HubExit: leaving a game for the hub, once. Leave() first submits the
// game's result to the leaderboard when the game has one (RankControl::Save
// with the game's number and the two values `submission` answers at that
// moment), then runs the return steps (SceneLoad::ReturnToHub). The scene
// ends at the end of the frame; until then further calls (a second tap, the
// home button and Escape in one frame) do nothing, so a result is sent once.
//
// The game frame puts one on the game's canvas and sends Escape to it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <functional>
#include <optional>
#include <string>

namespace play {

// The two values a game reports to the leaderboard (their meaning is the game's).
struct Submission {
    int value1 = 0;
    int value2 = 0;
    bool operator==(const Submission&) const = default;
};

class HubExit : public engine::Component {
public:
    static engine::Ref<HubExit> Instance;

    std::string typeName() const override { return "HubExit"; }

    int gameNumber = 0;  // the leaderboard's game id
    // Asked once, when leaving; empty (or answering nullopt): nothing is sent.
    std::function<std::optional<Submission>()> submission;
    bool escapeGoesHome = true;  // Escape leaves as the home button does

    // Submits and returns to the hub; false when this visit is already leaving.
    bool Leave();
    bool leaving() const { return leaving_; }

protected:
    void awake() override;
    void update() override;

private:
    bool leaving_ = false;
};

}  // namespace play
