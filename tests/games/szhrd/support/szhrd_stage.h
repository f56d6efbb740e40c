#pragma once
// The 数值华容道 scene, headless, for the game's tests: the real program
// started straight in scene 2 on a fresh data directory with a chosen
// settings store, and helpers to start a size, tap tiles and read the board.
#include "games/szhrd/game_controy.h"
#include "games/szhrd/rules.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace szhrd_test {

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    std::string server = "http://127.0.0.1:9";           // nothing listens there
};

class SzhrdStage {
public:
    explicit SzhrdStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    szhrd::GameControy& game() { return *szhrd::GameControy::nInstace; }

    // Presses the size button of n on the size panel (bringing the panel in
    // first when it is out) and lets the panel slide away.
    void start(int n);
    // The path of the tile at position p of the board in play.
    std::string tilePath(int p);
    // Taps the tile at position p (as a finger would) and lets the slide end.
    void tap(int p);
    // Closes the advert a solve asked for, if one shows.
    void closeAdvert() { app_->closeAdverts(200); }
    // Presses a button by path and lets 0.6 s pass.
    void press(const std::string& path);
    // The board in play, by position.
    szhrd::Board board() { return game().Numbers(); }

    int storedInt(const std::string& key) { return app_->storedInt(key); }
    std::string storedString(const std::string& key) { return app_->storedString(key); }
    std::vector<std::string> events(const std::string& id) { return app_->events(id); }

private:
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

// A solvable, unsolved board of size n with the empty cell at `empty`: the
// solved board with the empty cell walked there (up, then left).
szhrd::Board BoardWithEmptyAt(int n, int empty);
// The save text of a board, items in position order.
std::string SaveOf(const szhrd::Board& board);

// Damaged saved games of the 4 × 4 board, each with a part of the message
// its refusal gives; `SoundSave()` is the sound one they are made from.
struct DamagedSave {
    const char* what;
    std::string text;
    const char* error;
};
szhrd::Board SoundSave();
std::vector<DamagedSave> DamagedSaves();

}  // namespace szhrd_test
