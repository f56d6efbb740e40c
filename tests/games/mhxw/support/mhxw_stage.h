#pragma once
// The 摸黑校位 scene, headless, for the game's tests: the real program started
// straight in scene 4 on a fresh data directory (the mode menu showing), with
// stored values, the window size, the advert networks and the server set up
// beforehand, and helpers to read, colour and swipe the board.
#include "games/mhxw/map_controy.h"
#include "games/mhxw/rules.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace mhxw_test {

using mhxw::Board;
using mhxw::CellPos;
using mhxw::Direction;
using mhxw::Slide;

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    bool adsOff = false;                                 // every advert load fails
    std::string server = "http://127.0.0.1:9";           // nothing listens there
    int width = 450, height = 800;                       // the window
};

class MhxwStage {
public:
    explicit MhxwStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    mhxw::MapControy* map() { return mhxw::MapControy::nInstace.get(); }

    // Presses a choice of the menu ("sl4Btn", "bs8Btn", …) and lets the board deal.
    void choose(const std::string& button);
    // The colours as they lie.
    Board board();
    // Gives the tiles these colours (cell by cell), as a fixture.
    void setBoard(const Board& colours);
    // The tint each tile shows, by cell.
    std::vector<engine::Color> shownColours();

    // A drag from the centre of the tile at `p` by (dx, dy) canvas units (y
    // up), then time for the slide to end.
    void swipe(CellPos p, float dx, float dy);
    // The slide as a finger makes it: 60 units the slide's way.
    void play(const Slide& slide);

    // The play timer's stored count of this game, and the time label.
    int storedTime();
    void setTime(int seconds);
    std::string shownTime();
    std::string toast() { return app_->toast(); }
    int storedInt(const std::string& key) { return app_->storedInt(key); }
    // Closes any advert on screen (waiting for its close button).
    void closeAdverts() { app_->closeAdverts(300); }
    // Interstitial requests made so far (analytics "AdGain" events).
    int advertRequests();
    // Taps a button of the blind-push panel: "StartBtn", "TJBtn", "CKBtn".
    void press(const std::string& button);
    // The result panel's texts.
    std::string overText(const std::string& name);

private:
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

// Colours from rows of digits ({"0011", "2233", …}).
Board BoardOf(const std::vector<std::string>& rows);

// An n × n board one slide from solved (column 1 slid down) and the slide that solves it.
struct NearlySolved {
    Board board;
    Slide solving;
};
NearlySolved OneSlideFromSolved(int n);

}  // namespace mhxw_test
