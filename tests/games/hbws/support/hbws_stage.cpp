/*
 * Starts the real program headless in the game's scene and gives the tests their hands and eyes.
 * The constructor prepares adverts, level files and settings before the program starts, then steps
 * frames until the block is there. Reading goes straight to the game's objects, while taps go
 * through the app by object path, as a player's would. Loading a level or asking for a hint
 * rebuilds the block over several frames, so those helpers step frames before they return.
 */
#include "tests/games/hbws/support/hbws_stage.h"

#include "games/hbws/cube_item.h"
#include "games/hbws/l_control.h"
#include "games/hbws/l_item_controy.h"
#include "games/hbws/panel_map_control.h"
#include "games/hbws/show_xs.h"
#include "games/hbws/xs_control.h"
#include "games/hbws/xs_item.h"
#include "shell/timer/time_manager.h"
#include "tests/support/rewarded_hint.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hbws_test {

// Replaced levels and settings must be in place before the program reads them, so both are set up
// ahead of the first frame. resources_ and adverts_ are declared before app_, so they are built
// first and outlive it.
HbwsStage::HbwsStage(StageSetup setup) : adverts_(setup.adsOff) {
    if (!setup.levels.empty())
        resources_ = std::make_unique<testing_support::FixtureResources>(
            "Gamehbws", testing_support::NumberedFiles{"CubeMap", ".json"}, setup.levels);
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 7;
        o.server = o.geo = setup.server;
        if (resources_) o.resources = resources_->path();
        if (setup.authoring) o.authoring = *setup.authoring;
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // when the callback returns.
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(4);  // GameControl starts, the block, then its layer maps and the click panel
}

void HbwsStage::load(int n) {
    EXPECT_TRUE(game().LoadLevel(n)) << "level " << n;
    app_->frames(3);
}

BlockSize HbwsStage::size() {
    const engine::Vec3 s = game().dicSize;
    return {static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.z)};
}

// y is the outer loop, which gives the lowest-layer-first order; within a layer z goes before x.
std::vector<CubePos> HbwsStage::black() {
    std::vector<CubePos> out;
    const BlockSize s = size();
    for (int y = 0; y < s.y; ++y)
        for (int z = 0; z < s.z; ++z)
            for (int x = 0; x < s.x; ++x)
                if (game().IsBlack(x, y, z)) out.push_back({x, y, z});
    return out;
}

// Compares both views with IsBlack, the game's own state, and gathers the differences so that one
// failure shows them all.
std::string HbwsStage::viewsDisagree() {
    std::string faults;
    auto* panel = hbws::PanelMapControl::nInstace.get();
    if (!panel) return "no click panel";
    std::vector<hbws::lItemControy*> cells;
    panel->gameObject().getComponentsInChildren(cells, true);
    const BlockSize s = size();
    // The panel holds one layer at a time, so a 3 × 2 × 3 block needs 9 cells, not 18.
    if (static_cast<int>(cells.size()) != s.x * s.z) faults += "the panel has " + std::to_string(cells.size()) + " cells; ";
    for (const auto* cell : cells) {
        const CubePos p{static_cast<int>(cell->dicPosition.x), static_cast<int>(cell->dicPosition.y),
                        static_cast<int>(cell->dicPosition.z)};
        if (cell->black() != game().IsBlack(p.x, p.y, p.z)) faults += "panel cell " + hbws::CellName(p) + "; ";
    }
    int maps = 0;
    for (const auto& ref : hbws::xsControl::nInstace->btnList) {
        hbws::LControl* button = ref.get();
        // The column can have more buttons than the block has layers; the unused ones are inactive
        // and own no map to compare.
        if (!button || !button->gameObject().activeSelf()) continue;
        for (engine::GameObject* map : button->cubeShow->children()) {
            auto* show = map->getComponent<hbws::ShowXS>();
            // A destroyed map can still be listed among the children, and counting it would spoil
            // the total below.
            if (!show || map->destroyed()) continue;
            ++maps;
            std::vector<hbws::xsItem*> items;
            map->getComponentsInChildren(items, true);
            for (const auto* item : items) {
                // A map item is flat: its dicPosition.y is the cube's z, and the layer comes from
                // the map. Item (2, 1) on the map of layer 0 is cube 2_0_1.
                const CubePos p{static_cast<int>(item->dicPosition.x), show->y, static_cast<int>(item->dicPosition.y)};
                if (item->black() != game().IsBlack(p.x, p.y, p.z)) faults += "map cell " + hbws::CellName(p) + "; ";
            }
        }
    }
    // Catches layers without a map, which the loop above would pass over in silence.
    if (maps != s.y) faults += "there are " + std::to_string(maps) + " layer maps; ";
    return faults;
}

int HbwsStage::panelLayer() {
    auto* panel = hbws::PanelMapControl::nInstace.get();
    return panel ? panel->MapNumber : -1;
}

bool HbwsStage::tap(CubePos p) { return app_->tap(std::string(kPanel) + "/HItem/" + hbws::CellName(p)); }

// Inactive buttons are skipped because their cNumber says nothing about the block on show. The
// index returned is also the number in the button's object name, which pressLayer relies on.
int HbwsStage::buttonOf(int layer) {
    const auto& buttons = hbws::xsControl::nInstace->btnList;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] && buttons[i]->gameObject().activeSelf() && buttons[i]->cNumber == layer) return static_cast<int>(i);
    return -1;
}

bool HbwsStage::pressLayer(int layer) {
    const int button = buttonOf(layer);
    if (button < 0) return false;
    return app_->tap(std::string(kColumn) + "/LayerBtn" + std::to_string(button));
}

platform::AdSimulation& HbwsStage::adverts() { return testing_support::RewardedNetwork(*app_); }

void HbwsStage::askForHint(platform::ShowOutcome outcome) {
    // A fatal failure leaves just this function, so callers need their own ASSERT_NO_FATAL_FAILURE
    // to stop as well.
    ASSERT_NO_FATAL_FAILURE(testing_support::AskForRewardedHint(*app_, kHintBtn, outcome));
    app_->frames(3);  // the reloaded block comes alive
}

int HbwsStage::storedTime() { return storedInt("time7"); }

void HbwsStage::waitOutToast() { app_->framesUntil([&] { return toast().empty(); }, 200); }

std::string HbwsStage::TimeText(int seconds) { return TimeManager::TImeConversion(seconds); }

// Cubes are matched by position, so a black cube outside the size is dropped without notice. The
// steps are stored unchecked, which lets a test write names that the parser should refuse.
std::string LevelText(BlockSize size, const std::vector<CubePos>& black, const std::vector<std::string>& steps) {
    hbws::LevelFile level = hbws::MakeBlock(size);
    for (auto& rows : level.layers)
        for (auto& row : rows)
            for (auto& cube : row)
                for (const CubePos& p : black)
                    if (cube.at == p) cube.black = true;
    level.bzSave = steps;
    return hbws::WriteLevel(level);
}

}  // namespace hbws_test
