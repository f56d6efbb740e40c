#pragma once
// The 黑白迭代 scene, headless, for the game's tests: the real program
// started straight in scene 6 on a fresh data directory, with stored
// progress, replaced level files and advert networks set up beforehand, and
// helpers to read and tap the boards.
#include "games/hbdd/game_control.h"
#include "games/hbdd/level_file.h"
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

namespace hbdd_test {

using hbdd::CellPos;

// A board's colours, row by row from row 0: '#' black, '.' white.
using Picture = std::vector<std::string>;

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    std::map<int, std::string> levels;                   // level number → file text replacing the shipped one
    std::optional<std::filesystem::path> authoring;      // run with this authoring root
    bool adsOff = false;                                 // every advert load fails
    std::string server = "http://127.0.0.1:9";           // nothing listens there
};

class HbddStage {
public:
    explicit HbddStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    hbdd::GameControl& game() { return *hbdd::GameControl::nInstace; }

    // The current board size, and the colours of the play / target board.
    int size();
    Picture play();
    Picture target();
    // Taps a board cell where it is on screen, as a finger would.
    void tapPlay(CellPos p);
    void tapTarget(CellPos p);
    // The level file of level n as the game reads it.
    hbdd::LevelFile level(int n);
    // Plays the stored solution of the current level by tapping the play board.
    void playSolution();

    // The play timer's stored count of this game, and the time label.
    int storedTime();
    std::string shownTime();
    // A time as the game shows it.
    static std::string TimeText(int seconds);
    std::string toast() { return app_->toast(); }
    std::vector<std::string> events(const std::string& id) { return app_->events(id); }
    int storedInt(const std::string& key) { return app_->storedInt(key); }

private:
    void tapCell(bool playBoard, CellPos p);
    Picture picture(bool playBoard);

    std::unique_ptr<testing_support::FixtureResources> resources_;
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

// An n × n level text whose target is `black` (row by row from row 0) and
// whose stored solution is `solution`.
std::string LevelText(const Picture& black, const std::vector<CellPos>& solution);

}  // namespace hbdd_test
