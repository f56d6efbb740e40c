#pragma once
// The 数字连线 scene, headless, for the game's tests: the real program
// started straight in scene 8 on a fresh data directory, with stored
// progress, replaced or removed stage files and advert networks set up
// beforehand, and helpers to press, move and release on cells and to draw
// lines through them as a finger would.
#include "games/szlx/game_control.h"
#include "games/szlx/game_storer.h"
#include "games/szlx/item_data.h"
#include "games/szlx/rules.h"
#include "games/szlx/stage_control.h"
#include "games/szlx/stage_creater.h"
#include "tests/support/fixture_resources.h"
#include "tests/support/quick_adverts.h"
#include "tests/support/test_app.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace szlx_test {

struct StageSetup {
    nlohmann::json settings = nlohmann::json::object();  // the settings store at start
    std::map<int, std::string> stages;                   // stage number → file text replacing the shipped one
    std::set<int> missing;                               // stage numbers with no file
    std::optional<std::filesystem::path> authoring;      // run with this authoring root
    bool adsOff = false;                                 // every advert load fails
    std::string server = "http://127.0.0.1:9";           // nothing listens there
    int width = 450, height = 800;                       // the window
};

class SzlxStage {
public:
    explicit SzlxStage(StageSetup setup = {});

    testing_support::TestApp& app() { return *app_; }
    szlx::GameControl& game() { return *szlx::GameControl::Instance; }
    szlx::StageControl& board() { return *szlx::StageControl::Instance; }
    szlx::StageCreater& creater() { return *szlx::StageCreater::Instance; }
    szlx::GameStorer& store() { return *szlx::GameStorer::Instance; }

    // Plays level n as the chooser does.
    void play(int level);
    // The playing cell with this index (nullptr when there is none).
    szlx::ItemData* cell(int index);
    // Its centre in reference pixels (720 × 1280, y down).
    engine::Vec2 at(int index);

    // One pointer event at a cell's centre (or at a reference point), then `frames` frames.
    void press(int index, int frames = 1);
    void moveTo(int index, int frames = 1);
    void release(int frames = 1);
    void pressAt(engine::Vec2 reference, int frames = 1);
    void moveToPoint(engine::Vec2 reference, int frames = 1);
    // A move onto `index` and the release there in one frame (a quick flick).
    void moveToAndRelease(int index);
    // A press and its release on `index` in one frame (a quick tap on a slow frame).
    void tapInOneFrame(int index);
    // A release and a new press on `index` in the same frame.
    void releaseAndPress(int index);
    // A key (SDL name), then two frames.
    void pressKey(const std::string& name);
    // A stroke through the cells' centres, one frame a cell.
    void drawLine(const std::vector<int>& cells);

    // The lines now, as cell indices.
    std::vector<szlx::Line> lines();
    bool passShown() { return app_->active("Canvas/PassPanel"); }
    std::string toast() { return app_->toast(); }
    std::vector<std::string> events(const std::string& id) { return app_->events(id); }
    int storedInt(const std::string& key, int fallback = 0) { return app_->storedInt(key, fallback); }
    std::string storedText(const std::string& key) { return app_->storedString(key); }

private:
    void pointer(engine::InputEvent::Kind kind, engine::Vec2 reference);

    std::unique_ptr<testing_support::FixtureResources> resources_;
    testing_support::QuickAdverts adverts_;
    std::unique_ptr<testing_support::TestApp> app_;
    engine::Vec2 last_;
};

// A stage file text: xcount columns, ycount rows and the values row-major.
std::string StageText(int xcount, int ycount, const std::vector<int>& values);

}  // namespace szlx_test
