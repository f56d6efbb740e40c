#include "app/program.h"

#include "app/scenes.h"
#include "app/script.h"
#include "ads/ads_builders.h"
#include "engine/backends/headless_backend.h"
#include "engine/audio/audio.h"
#include "engine/backends/sdl_backend.h"
#include "engine/core/log.h"
#include "engine/net/curl_library.h"
#include "engine/net/http.h"
#include "engine/res/resources.h"
#include "engine/store/settings_service.h"
#include "platform/analytics_sdk.h"
#include "platform/android_activity.h"
#include "shell/platform/platform_tool.h"
#include "platform/device_id.h"
#include "shell/core/app_settings.h"
#include "shell/core/game_config.h"
#include "shell/core/game_data.h"
#include "shell/data/progress_store.h"
#include "shell/hub/hub_scene.h"
#include "shell/hub/not_destroy.h"
#include "shell/rank/geo_config.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

namespace {

// How long an idle window sleeps at most without input.
constexpr std::chrono::seconds kLongestIdleSleep{1};

spdlog::level::level_enum levelFromName(const std::string& name) {
    return spdlog::level::from_str(name);
}

// Static state of the system lives for the process; a new program (tests run
// several in one process) starts from the values a fresh process has.
void resetProcessState() {
    GameData::dicGame = GameData::GameName::主页面;
}

}  // namespace

Program::Program(ProgramOptions options) : options_(std::move(options)) {
    // A window does not wait for libcurl: it loads beside the window's making.
    if (!options_.headless) engine::startLoadingCurlLibrary();
    resetProcessState();
    std::error_code ec;
    std::filesystem::create_directories(options_.dataDir, ec);
    if (ec) engine::log().error("cannot create the data directory {}: {}", options_.dataDir.string(), ec.message());
    engine::setLogLevel(levelFromName(options_.logLevel));
    engine::logToFile(options_.dataDir / "puzzles.log");
    engine::log().info("puzzles {} starting; data in {}, resources in {}", PUZZLES_VERSION, options_.dataDir.string(),
                       options_.resources.string());

    GameConfig::SetServer(options_.server);
    GeoConfig::SetServer(options_.geo);
    platform::DeviceId::SetDataDir(options_.dataDir);
    if (const char* key = std::getenv("PUZZLES_ANALYTICS_KEY"); key && *key) AppSettings::current().analyticsKey = key;
    ReadAdsEnvironment(AppSettings::current());

    world_ = std::make_unique<engine::World>();
    if (options_.seed) world_->random().reseed(*options_.seed);
    world_->addSystem(std::make_unique<engine::SettingsService>(engine::SettingsStore(options_.dataDir / "settings.json")));
    world_->addSystem(std::make_unique<ProgressStoreBinding>(world_->system<engine::SettingsService>()->store()));
    auto& resources = world_->addSystem(std::make_unique<engine::Resources>(options_.resources));
    if (!options_.authoring.empty()) resources.setAuthoringRoot(options_.authoring);
    world_->addSystem(std::make_unique<platform::AnalyticsSdk>(options_.dataDir / "analytics.jsonl", *world_));
    // The Android activity the permission chain and the advert SDK talk to.
    if constexpr (PlatformTool::IsAndroidNoE) world_->addSystem(std::make_unique<platform::AndroidActivity>(*world_));
    AddAdNetworks(*world_);  // the advertising networks the advert adapters talk to
    engine::Vec2 size{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    if (options_.headless) backend_ = std::make_unique<engine::HeadlessBackend>(size, options_.font);
    else backend_ = std::make_unique<engine::SdlBackend>("逻辑谜题合集", size, options_.font);
    // Silent until a window has shown its first frame (runWindowed); headless
    // it only records plays.
    world_->addSystem(std::make_unique<engine::Audio>(false));
    runtime_ = std::make_unique<engine::Runtime>(*world_, *backend_);
    runtime_->setRecordSources(options_.headless);
    // Headless, the first request waits for libcurl, so runs stay step for step the same.
    world_->system<engine::Http>()->waitForLibrary = options_.headless;

    RegisterScenes(*world_);
    RegisterPrefabs(*world_);
    if (options_.scene != 0) {
        // Starting straight in a game: the services come up as on the hub,
        // then the game is entered as a launch would.
        world_->loadSceneNow(0);
        GameData::dicGame = GameNameFromNumber(options_.scene);
        if (auto* root = NotDestroy::nInstace.get()) root->HidTry(false);
        world_->loadSceneNow(options_.scene);
    } else {
        world_->loadSceneNow(0);
    }
}

Program::~Program() {
    flush();
    runtime_.reset();
    world_.reset();
    backend_.reset();
}

void Program::flush() {
    if (!world_) return;
    if (auto* settings = world_->system<engine::SettingsService>()) {
        settings->store().flush();
        settings->store().sync();  // the writes run on the store's thread: wait, so none is lost at exit
    }
}

void Program::frame() { frame(static_cast<float>(options_.dt)); }
void Program::frame(float dt) { runtime_->frame(dt); }

bool Program::finishScreenshot() {
    if (options_.screenshot.empty()) return true;
    if (runtime_->screenshot(options_.screenshot)) return true;
    std::cerr << "puzzles: cannot write the screenshot " << options_.screenshot << "\n";
    return false;
}

int Program::runHeadless(ScriptRunner* script) {
    long framesRun = 0;
    long limit = options_.frames.value_or(script ? -1 : 1);
    while (!world_->quitRequested()) {
        if (limit >= 0 && framesRun >= limit) break;
        if (script) {
            ScriptRunner::Status s = script->beforeFrame(*this);
            if (s == ScriptRunner::Status::Failed) return 3;
            if (s == ScriptRunner::Status::Finished && !options_.frames) break;
        }
        frame();
        ++framesRun;
    }
    return finishScreenshot() ? 0 : 1;
}

// For start-up measurements: PUZZLES_FIRST_FRAME_STAMP=FILE makes the program
// write the wall-clock time (nanoseconds since the epoch) at which its first
// frame was presented.
void Program::stampFirstFrame() {
    const char* file = std::getenv("PUZZLES_FIRST_FRAME_STAMP");
    if (!file || !*file) return;
    auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                  std::chrono::system_clock::now().time_since_epoch()).count();
    std::ofstream(file) << ns << "\n";
}

int Program::runWindowed(ScriptRunner* script) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    float dt = 1.0f / std::max(1, world_->time().targetFrameRate);
    long framesRun = 0;
    while (!world_->quitRequested()) {
        if (options_.frames && framesRun >= *options_.frames) break;
        auto begin = clock::now();
        ScriptRunner::Status scriptStatus = script ? script->beforeFrame(*this) : ScriptRunner::Status::Finished;
        if (scriptStatus == ScriptRunner::Status::Failed) return 3;
        frame(dt);
        if (++framesRun == 1) {
            stampFirstFrame();
            // The window is up before the sound: opening a device can take
            // longer than the whole start-up, and it is not needed to see.
            world_->system<engine::Audio>()->startOpeningDevice();
        }
        auto budget = std::chrono::duration_cast<clock::duration>(
            std::chrono::duration<double>(1.0 / std::max(1, world_->time().targetFrameRate)));
        // Input that arrives meanwhile wakes the wait only to be queued for the next frame.
        backend_->waitUntil(begin + budget);
        bool slept = false;
        if (scriptStatus == ScriptRunner::Status::Finished && runtime_->idle()) {
            // Nothing is due until input arrives: sleep instead of stepping.
            // The wait still ends now and then, in case something that
            // counts time in a way the world cannot see was missed.
            backend_->waitForInput(clock::now() + kLongestIdleSleep);
            slept = true;
        }
        auto now = clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        if (slept && now - last > budget) {
            // The frame after a sleep is an ordinary frame (what starts in it,
            // a tween, plays from its beginning); the world's clock passes
            // over the rest of the sleep, so it keeps the wall clock's pace.
            float ordinary = std::chrono::duration<float>(budget).count();
            world_->time().time += dt - ordinary;
            dt = ordinary;
        }
        last = now;
    }
    return finishScreenshot() ? 0 : 1;
}

int Program::run() {
    std::unique_ptr<ScriptRunner> script;
    if (!options_.script.empty()) {
        script = std::make_unique<ScriptRunner>();
        std::string error;
        if (!script->load(options_.script, error)) {
            std::cerr << "puzzles: " << error << "\n";
            return 3;
        }
    }
    int status = options_.headless ? runHeadless(script.get()) : runWindowed(script.get());
    flush();
    return status;
}
