#pragma once
// The 黑白迭代 scene, headless, for the game's tests: the real program
// started straight in scene 6 on a fresh data directory, with stored
// progress, replaced level files and advert networks set up beforehand, and
// helpers to read and tap the boards.
#include "games/hbdd/game_control.h"
#include "games/hbdd/level_file.h"
#include "shell/core/app_settings.h"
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

// A resource root that is the shipped one with some level files replaced.
class FixtureResources {
public:
    explicit FixtureResources(const std::map<int, std::string>& levels);
    const std::filesystem::path& path() const { return dir_.path(); }

private:
    testing_support::TempDir dir_;
};

class HbddStage {
public:
    explicit HbddStage(StageSetup setup = {});
    ~HbddStage();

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
    // The toast showing ("" when none is).
    std::string toast();
    // Labels of the analytics events with `id`, in order.
    std::vector<std::string> events(const std::string& id);
    int storedInt(const std::string& key);

private:
    void tapCell(bool playBoard, CellPos p);
    Picture picture(bool playBoard);

    std::unique_ptr<FixtureResources> resources_;
    AppSettings savedSettings_;
    std::unique_ptr<testing_support::TestApp> app_;
};

// An n × n level text whose target is `black` (row by row from row 0) and
// whose stored solution is `solution`.
std::string LevelText(const Picture& black, const std::vector<CellPos>& solution);

}  // namespace hbdd_test
