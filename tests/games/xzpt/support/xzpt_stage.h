#pragma once
// The 旋转拼图 scene, headless, for the game's tests: the real program
// started straight in scene 5 on a fresh data directory (stored values and
// the advert networks set up beforehand), with helpers that open a mode,
// press the rotate buttons where they are on screen, lay a stage of the
// test's own, and read the board, the views, the toast and the store.
#include "games/xzpt/data_handler.h"
#include "games/xzpt/game_control.h"
#include "games/xzpt/rules.h"
#include "games/xzpt/stage_control.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace xzpt_test {

using XZPT::GameMode;
using XZPT::Grid;
using XZPT::Press;

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    bool adsOff = false;                                 // every advert load fails
    std::string server = "http://127.0.0.1:9";           // nothing listens there
    double dt = 1.0 / 30;                                // seconds a frame
    std::uint64_t seed = 1;
};

class XzptStage {
public:
    explicit XzptStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    XZPT::GameControl& game() { return *XZPT::GameControl::Instance; }
    XZPT::StageControl& stage() { return *XZPT::StageControl::Instance; }
    XZPT::StageData& data() { return XZPT::DataHandler::Instance->stage_data; }

    // Taps the mode's button on the mode list (from any screen: an advert
    // closed, the pass panel hidden and the stage's mode-list button first).
    void play(GameMode mode);
    // "Canvas/StagePanel/Map<n>Panel" of the size shown.
    std::string screen();
    // Taps rotate button (i, j) of the screen shown.
    void press(Press p);
    void press(const std::vector<Press>& presses);
    // Lays a stage of the test's own on the screen shown, as a deal would:
    // this goal, this board, the clock at 0.
    void lay(const Grid& goal, const Grid& board);
    // The stage's goal with block `p` turned back a quarter: one press of p solves it.
    Grid oneTurnFromGoal(Press p);
    // The colours the board's cell views hold, and the colours they paint.
    Grid viewValues();
    std::vector<engine::Color> viewColours();

    bool passShown() { return app_->active("Canvas/PassPanel"); }
    std::string passLine() { return app_->text("Canvas/PassPanel/Time/Text"); }
    std::string toast() { return app_->toast(); }
    std::vector<std::string> events(const std::string& id) { return app_->events(id); }
    std::string storedText(const std::string& key) { return app_->storedString(key); }
    // Closes the advert overlay if one is up.
    void closeAdvert() { app_->closeAdverts(400); }

private:
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

}  // namespace xzpt_test
