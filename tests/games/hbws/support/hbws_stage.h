#pragma once
// The 黑白无双 scene, headless, for the game's tests: the real program
// started straight in scene 7 on a fresh data directory, with stored
// progress, replaced level files and advert networks set up beforehand, and
// helpers to read the block, tap the click panel and the layer buttons and
// walk the hint.
#include "games/hbws/game_control.h"
#include "games/hbws/level_file.h"
#include "platform/ads/ad_simulation.h"
#include "tests/support/fixture_resources.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hbws_test {

using hbws::BlockSize;
using hbws::CubePos;

inline constexpr const char* kPanel = "Canvas/StagePanel/ClickArea/Panel/Map";
inline constexpr const char* kColumn = "Canvas/StagePanel/LayerColumn";
inline constexpr const char* kHintBtn = "Canvas/StagePanel/Bar/TSBtn";
inline constexpr const char* kChooserBtn = "Canvas/StagePanel/Bar/LevelBtn";
inline constexpr const char* kNextStep = "Canvas/TSPanel/XybBtn";
inline constexpr const char* kHintText = "Canvas/TSPanel/Text";
inline constexpr const char* kTitle = "Canvas/StagePanel/TitleBar/Title";
inline constexpr const char* kTime = "Canvas/StagePanel/Bar/Time/Text";
inline constexpr const char* kGrid = "Canvas/LevelPanel/Scroll/Content/Level";

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    std::map<int, std::string> levels;                   // level number → file text replacing the shipped one
    std::optional<std::filesystem::path> authoring;      // run with this authoring root
    bool adsOff = false;                                 // every advert load fails
    std::string server = "http://127.0.0.1:9";           // nothing listens there
};

class HbwsStage {
public:
    explicit HbwsStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    hbws::GameControl& game() { return *hbws::GameControl::nInstace; }

    // Loads level n as the chooser would and lets the block come alive.
    void load(int n);
    BlockSize size();
    // The black cubes, lowest layer first.
    std::vector<CubePos> black();
    // "" when the click panel and every layer map show the cubes' colours;
    // else what differs.
    std::string viewsDisagree();
    // The layer on the click panel.
    int panelLayer();
    // Taps a click cell by its path, as a finger would; the panel must show its layer.
    bool tap(CubePos p);
    // Presses the button of `layer`.
    bool pressLayer(int layer);
    // The click panel on `layer`: its button pressed unless it shows already.
    bool show(int layer) { return panelLayer() == layer || pressLayer(layer); }
    // The button (top 0) that shows `layer`, or −1.
    int buttonOf(int layer);

    // Steps until the rewarded video can be shown, asks for a hint with the
    // video ending as `outcome` and steps until it is over.
    void askForHint(platform::ShowOutcome outcome);
    platform::AdSimulation& adverts();
    // Closes any advert on screen.
    void closeAdverts() { app_->closeAdverts(200); }

    // The play timer's stored count of this game.
    int storedTime();
    int storedInt(const std::string& key) { return app_->storedInt(key); }
    std::string storedString(const std::string& key) { return app_->storedString(key); }
    std::string toast() { return app_->toast(); }
    // Waits until no toast shows.
    void waitOutToast();
    std::vector<std::string> events(const std::string& id) { return app_->events(id); }
    static std::string TimeText(int seconds);

private:
    std::unique_ptr<testing_support::FixtureResources> resources_;
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

// The level text of `size` whose black cubes are `black` and whose stored
// solution is `steps` (names as given).
std::string LevelText(BlockSize size, const std::vector<CubePos>& black, const std::vector<std::string>& steps);

}  // namespace hbws_test
