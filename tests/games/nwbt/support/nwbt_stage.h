#pragma once
// The 女娲补天 scene, headless, for the game's tests: the real program started
// straight in scene 1 on a fresh data directory, with helpers to choose a
// mode, answer holes by tapping the board and the candidates, submit, and
// read what the screen shows. The right answers come from the checker
// (tools/nwbt), which proves the puzzle on screen.
#include "engine/backends/backend.h"
#include "games/nwbt/data_handler.h"
#include "games/nwbt/map_control.h"
#include "games/nwbt/nwbt_data.h"
#include "games/nwbt/opt_control.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"
#include "tools/nwbt/stage_proof.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

namespace nwbt_test {

struct StageSetup {
    std::optional<std::uint64_t> seed = 1;
    bool adsOff = true;                     // every advert load fails (no overlay to close)
    std::string server = "http://127.0.0.1:9";  // nothing listens there
};

class NwbtStage {
public:
    explicit NwbtStage(StageSetup setup = {});
    ~NwbtStage();

    testing_support::TestApp& app() { return *app_; }
    NWBT::DataHandler& data() { return *NWBT::DataHandler::Instance; }
    NWBT::MapControl& map() { return *NWBT::MapControl::Instance; }
    NWBT::OptControl& opts() { return *NWBT::OptControl::Instance; }

    // Taps a mode button of the start panel: "SimpleBtn", "DifficultyBtn", "ChallengeBtn".
    void choose(const std::string& button);
    // The checker's proof of the puzzle on screen (it must be sound).
    nwbt_tools::StageProof proof();
    // The holes in board order.
    std::vector<int> holes();
    std::string holePath(int hole);
    // Taps the candidates' arrows until candidate `position` shows.
    void showCandidate(int position);
    // Taps the hole, then its candidate at `position` in the hole's candidate array.
    void answer(int hole, int position);
    // Answers every hole right, or every hole with a wrong candidate.
    void answerAll(bool right);
    void submit();
    // Closes the tip panel when it shows; its "title / body" before closing ("" when hidden).
    std::string takePrompt();

    // Queues one pointer event at a window pixel for the next frame, as the
    // window reports them (many in one frame when the player is quick).
    void queuePointer(engine::InputEvent::Kind kind, engine::Vec2 window);

    int storedInt(const std::string& key) { return app_->storedInt(key); }
    void setTime(int seconds);
    int time();

    static std::string CandidatePath(int position);

private:
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

}  // namespace nwbt_test
