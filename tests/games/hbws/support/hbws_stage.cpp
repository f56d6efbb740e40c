#include "tests/games/hbws/support/hbws_stage.h"

#include "ads/ads_control.h"
#include "engine/store/settings_service.h"
#include "games/hbws/cube_item.h"
#include "games/hbws/l_control.h"
#include "games/hbws/l_item_controy.h"
#include "games/hbws/panel_map_control.h"
#include "games/hbws/show_xs.h"
#include "games/hbws/xs_control.h"
#include "games/hbws/xs_item.h"
#include "platform/ads/bytedance_ad_sdk.h"
#include "shell/timer/time_manager.h"

#include <gtest/gtest.h>

#include <fstream>

namespace hbws_test {

namespace fs = std::filesystem;

FixtureResources::FixtureResources(const std::map<int, std::string>& levels) {
    const fs::path shipped = PUZZLES_RESOURCE_DIR;
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "Gamehbws")
            fs::create_symlink(entry.path(), dir_.path() / entry.path().filename());
    fs::create_directory(dir_.path() / "Gamehbws");
    for (const auto& entry : fs::directory_iterator(shipped / "Gamehbws"))
        fs::create_symlink(entry.path(), dir_.path() / "Gamehbws" / entry.path().filename());
    for (const auto& [n, text] : levels) {
        const fs::path file = dir_.path() / "Gamehbws" / ("CubeMap" + std::to_string(n) + ".json");
        fs::remove(file);
        std::ofstream(file) << text;
    }
}

HbwsStage::HbwsStage(StageSetup setup) : savedSettings_(AppSettings::current()) {
    AppSettings::current().adsFillRate = 1;
    AppSettings::current().adsLoadDelay = 0;
    AppSettings::current().adsOff = setup.adsOff;
    if (!setup.levels.empty()) resources_ = std::make_unique<FixtureResources>(setup.levels);
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 7;
        o.server = o.geo = setup.server;
        if (resources_) o.resources = resources_->path();
        if (setup.authoring) o.authoring = *setup.authoring;
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(4);  // GameControl starts, the block, then its layer maps and the click panel
}

HbwsStage::~HbwsStage() {
    app_.reset();
    AppSettings::current() = savedSettings_;
}

void HbwsStage::load(int n) {
    EXPECT_TRUE(game().LoadLevel(n)) << "level " << n;
    app_->frames(3);
}

BlockSize HbwsStage::size() {
    const engine::Vec3 s = game().dicSize;
    return {static_cast<int>(s.x), static_cast<int>(s.y), static_cast<int>(s.z)};
}

std::vector<CubePos> HbwsStage::black() {
    std::vector<CubePos> out;
    const BlockSize s = size();
    for (int y = 0; y < s.y; ++y)
        for (int z = 0; z < s.z; ++z)
            for (int x = 0; x < s.x; ++x)
                if (game().IsBlack(x, y, z)) out.push_back({x, y, z});
    return out;
}

std::string HbwsStage::viewsDisagree() {
    std::string faults;
    auto* panel = hbws::PanelMapControl::nInstace.get();
    if (!panel) return "no click panel";
    std::vector<hbws::lItemControy*> cells;
    panel->gameObject().getComponentsInChildren(cells, true);
    const BlockSize s = size();
    if (static_cast<int>(cells.size()) != s.x * s.z) faults += "the panel has " + std::to_string(cells.size()) + " cells; ";
    for (const auto* cell : cells) {
        const CubePos p{static_cast<int>(cell->dicPosition.x), static_cast<int>(cell->dicPosition.y),
                        static_cast<int>(cell->dicPosition.z)};
        if (cell->black() != game().IsBlack(p.x, p.y, p.z)) faults += "panel cell " + hbws::CellName(p) + "; ";
    }
    int maps = 0;
    for (const auto& ref : hbws::xsControl::nInstace->btnList) {
        hbws::LControl* button = ref.get();
        if (!button || !button->gameObject().activeSelf()) continue;
        for (engine::GameObject* map : button->cubeShow->children()) {
            auto* show = map->getComponent<hbws::ShowXS>();
            if (!show || map->destroyed()) continue;
            ++maps;
            std::vector<hbws::xsItem*> items;
            map->getComponentsInChildren(items, true);
            for (const auto* item : items) {
                const CubePos p{static_cast<int>(item->dicPosition.x), show->y, static_cast<int>(item->dicPosition.y)};
                if (item->black() != game().IsBlack(p.x, p.y, p.z)) faults += "map cell " + hbws::CellName(p) + "; ";
            }
        }
    }
    if (maps != s.y) faults += "there are " + std::to_string(maps) + " layer maps; ";
    return faults;
}

int HbwsStage::panelLayer() {
    auto* panel = hbws::PanelMapControl::nInstace.get();
    return panel ? panel->MapNumber : -1;
}

bool HbwsStage::tap(CubePos p) { return app_->tap(std::string(kPanel) + "/HItem/" + hbws::CellName(p)); }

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

platform::AdSimulation& HbwsStage::adverts() {
    return app_->world().system<platform::BytedanceAdSdk>()->simulation();
}

void HbwsStage::askForHint(platform::ShowOutcome outcome) {
    bool ready = false;
    for (int i = 0; i < 30 && !ready; ++i) {
        ready = AdsControl::Instance && AdsControl::Instance->CanReward();
        if (!ready) app_->frames(1);
    }
    ASSERT_TRUE(ready) << "no rewarded video came";
    adverts().scriptShow(platform::AdKind::Rewarded, outcome);
    ASSERT_TRUE(app_->tap(kHintBtn));
    for (int i = 0; i < 20 && app_->world().find("AdOverlay"); ++i) app_->frames(1);
    app_->frames(3);  // the reloaded block comes alive
}

void HbwsStage::closeAdverts() {
    for (int i = 0; i < 200 && app_->world().find("AdOverlay"); ++i) {
        if (app_->active("AdOverlay/CloseBtn")) app_->tap("AdOverlay/CloseBtn");
        else app_->frames(1);
    }
}

int HbwsStage::storedTime() { return storedInt("time7"); }

int HbwsStage::storedInt(const std::string& key) {
    return app_->world().system<engine::SettingsService>()->store().getInt(key, 0);
}

std::string HbwsStage::storedString(const std::string& key) {
    return app_->world().system<engine::SettingsService>()->store().getString(key, "");
}

std::string HbwsStage::toast() {
    return app_->active("GameRoot/Toast/Text") ? app_->text("GameRoot/Toast/Text") : "";
}

void HbwsStage::waitOutToast() {
    for (int i = 0; i < 200 && !toast().empty(); ++i) app_->frames(1);
}

std::vector<std::string> HbwsStage::events(const std::string& id) {
    std::vector<std::string> labels;
    for (const auto& line : app_->analytics())
        if (line.value("type", "") == "event" && line.value("id", "") == id) labels.push_back(line.value("label", ""));
    return labels;
}

std::string HbwsStage::TimeText(int seconds) { return TimeManager::TImeConversion(seconds); }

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
