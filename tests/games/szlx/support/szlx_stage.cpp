#include "tests/games/szlx/support/szlx_stage.h"

#include "engine/backends/headless_backend.h"
#include "engine/runtime/locate.h"
#include "engine/store/settings_service.h"

#include <gtest/gtest.h>

#include <fstream>

namespace szlx_test {

namespace fs = std::filesystem;

FixtureResources::FixtureResources(const std::map<int, std::string>& stages, const std::set<int>& missing) {
    const fs::path shipped = PUZZLES_RESOURCE_DIR;
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "SZLX") fs::create_symlink(entry.path(), dir_.path() / entry.path().filename());
    const fs::path folder = dir_.path() / "SZLX" / "Stage";
    fs::create_directories(folder);
    for (const auto& entry : fs::directory_iterator(shipped / "SZLX" / "Stage"))
        fs::create_symlink(entry.path(), folder / entry.path().filename());
    for (int n : missing) fs::remove(folder / ("Stage" + std::to_string(n) + ".txt"));
    for (const auto& [n, text] : stages) {
        const fs::path file = folder / ("Stage" + std::to_string(n) + ".txt");
        fs::remove(file);
        std::ofstream(file) << text;
    }
}

SzlxStage::SzlxStage(StageSetup setup) : savedSettings_(AppSettings::current()) {
    AppSettings::current().adsFillRate = 1;
    AppSettings::current().adsLoadDelay = 0;
    AppSettings::current().adsOff = setup.adsOff;
    if (!setup.stages.empty() || !setup.missing.empty())
        resources_ = std::make_unique<FixtureResources>(setup.stages, setup.missing);
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 8;
        o.server = o.geo = setup.server;
        o.width = setup.width;
        o.height = setup.height;
        if (resources_) o.resources = resources_->path();
        if (setup.authoring) o.authoring = *setup.authoring;
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);  // GameControl starts and shows its level
}

SzlxStage::~SzlxStage() {
    app_.reset();
    AppSettings::current() = savedSettings_;
}

void SzlxStage::play(int level) {
    game().PlayChose(level);
    app_->frames(1);
}

szlx::ItemData* SzlxStage::cell(int index) {
    for (const auto& item : creater().ItemList)
        if (item && item->ItemIndex == index) return item.get();
    return nullptr;
}

engine::Vec2 SzlxStage::at(int index) {
    szlx::ItemData* item = cell(index);
    EXPECT_NE(item, nullptr) << "no cell " << index;
    if (!item) return {};
    auto& runtime = app_->program().runtime();
    const engine::Rect view = runtime.viewport();
    const auto centre = engine::screenCenterOf(app_->world(), view, item->gameObject());
    EXPECT_TRUE(centre) << "cell " << index << " is not on screen";
    if (!centre) return {};
    // Window pixels back to reference pixels.
    return {(centre->x - view.x) * 720.0f / view.w, (centre->y - view.y) * 1280.0f / view.h};
}

void SzlxStage::pointer(engine::InputEvent::Kind kind, engine::Vec2 reference) {
    engine::InputEvent e;
    e.kind = kind;
    e.pos = app_->program().runtime().referenceToScreen(reference);
    app_->program().runtime().events().queue(e);
    last_ = reference;
}

void SzlxStage::pressAt(engine::Vec2 reference, int frames) {
    pointer(engine::InputEvent::Kind::PointerMove, reference);
    pointer(engine::InputEvent::Kind::PointerDown, reference);
    app_->frames(frames);
}

void SzlxStage::moveToPoint(engine::Vec2 reference, int frames) {
    pointer(engine::InputEvent::Kind::PointerMove, reference);
    app_->frames(frames);
}

void SzlxStage::press(int index, int frames) { pressAt(at(index), frames); }
void SzlxStage::moveTo(int index, int frames) { moveToPoint(at(index), frames); }

void SzlxStage::release(int frames) {
    pointer(engine::InputEvent::Kind::PointerUp, last_);
    app_->frames(frames);
}

void SzlxStage::releaseAndPress(int index) {
    pointer(engine::InputEvent::Kind::PointerUp, last_);
    const engine::Vec2 p = at(index);
    pointer(engine::InputEvent::Kind::PointerMove, p);
    pointer(engine::InputEvent::Kind::PointerDown, p);
    app_->frames(1);
}

void SzlxStage::pressKey(const std::string& name) {
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Key;
    e.key = name;
    app_->backend().inject(e);
    app_->frames(2);
}

void SzlxStage::drawLine(const std::vector<int>& cells) {
    std::vector<engine::Vec2> points;
    for (int c : cells) points.push_back(at(c));
    const float dt = static_cast<float>(app_->program().options().dt);
    app_->stroke(points, dt * static_cast<float>(std::max<std::size_t>(cells.size(), 2) - 1));
}

std::vector<szlx::Line> SzlxStage::lines() {
    std::vector<szlx::Line> out;
    for (const auto& line : board().line_list) {
        szlx::Line cells;
        for (const auto& item : line) cells.push_back(item ? item->ItemIndex : -1);
        out.push_back(cells);
    }
    return out;
}

std::string SzlxStage::toast() { return app_->active("GameRoot/Toast/Text") ? app_->text("GameRoot/Toast/Text") : ""; }

std::vector<std::string> SzlxStage::events(const std::string& id) {
    std::vector<std::string> labels;
    for (const auto& line : app_->analytics())
        if (line.value("type", "") == "event" && line.value("id", "") == id) labels.push_back(line.value("label", ""));
    return labels;
}

int SzlxStage::storedInt(const std::string& key, int fallback) {
    return app_->world().system<engine::SettingsService>()->store().getInt(key, fallback);
}

std::string SzlxStage::storedText(const std::string& key) {
    return app_->world().system<engine::SettingsService>()->store().getString(key, "");
}

std::string StageText(int xcount, int ycount, const std::vector<int>& values) {
    return nlohmann::json{{"xcount", xcount}, {"ycount", ycount}, {"value", values}}.dump();
}

}  // namespace szlx_test
