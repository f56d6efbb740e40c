#pragma once
// The 异行谜盘 scene, headless, for the game's tests: the real program
// started straight in scene 3 on a fresh data directory, with stored
// progress, replaced or removed stage files, an authoring root and advert
// networks set up beforehand, and helpers to swipe pieces as a finger does.
#include "games/yxmp/game_control.h"
#include "games/yxmp/opr_item.h"
#include "games/yxmp/rules.h"
#include "tests/support/fixture_resources.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace yxmp_test {

using yxmp::Cell;
using yxmp::Direction;

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    std::map<int, std::string> stages;                   // stage number → file text replacing the shipped one
    std::set<int> removed;                               // stages whose file is missing
    std::optional<std::filesystem::path> authoring;      // run with this authoring root
    bool adsOff = false;                                 // every advert load fails
    std::string server = "http://127.0.0.1:9";           // nothing listens there
    int width = 450, height = 800;                       // the window
    std::filesystem::path dataDir;                       // empty: a fresh one
};

class YxmpStage {
public:
    explicit YxmpStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    yxmp::GameControl& game() { return *yxmp::GameControl::Instance; }
    yxmp::StageData& data();

    // The piece standing on `c`, or nullptr.
    yxmp::OprItem* pieceAt(Cell c);
    // A short drag from the piece's centre in direction `d`, as a finger
    // swipes; `pixels` in window pixels.
    void swipe(Cell c, Direction d, float pixels = 36);
    // Swipes made so quickly that the frame takes them all at once: each a
    // short drag from the centre of the cell given (where the piece will be
    // by then), all queued before one frame runs.
    void swipesInOneFrame(const std::vector<std::pair<Cell, Direction>>& swipes, float pixels = 36);
    // A press and a release on the same point of the piece.
    void pressAndRelease(Cell c);
    // Plays stage `level` as the list does and lets `seconds` pass.
    void play(int level, float seconds = 0);
    void playSwipes(const std::vector<std::pair<Cell, Direction>>& swipes);

    bool passShown();
    std::string toast() { return app_->toast(); }
    std::string stored(const std::string& key) { return app_->storedString(key); }
    int storedInt(const std::string& key) { return app_->storedInt(key); }
    std::vector<std::string> events(const std::string& id) { return app_->events(id); }

private:
    void pointer(engine::Vec2 down, engine::Vec2 up);
    void queuePointer(engine::Vec2 down, engine::Vec2 up);

    std::unique_ptr<testing_support::FixtureResources> resources_;
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
};

// A stage file from pictures of its rows, y from the top: in `maps` '#' is
// a hole, '.' a plain cell, a digit a target; in `nums` '.' no piece, a
// digit a piece. All rows of one width.
std::string StageText(const std::vector<std::string>& maps, const std::vector<std::string>& nums);
yxmp::StageData StageOf(const std::vector<std::string>& maps, const std::vector<std::string>& nums);

// The pieces of the grid `oprs` as a picture, as StageText takes it.
std::vector<std::string> Picture(const yxmp::Grid& oprs);

}  // namespace yxmp_test
