#pragma once
// The real program headless with its teen-mode overlay, on a wall clock the
// test sets, with helpers that act as the guardian would: tap through the
// panels, type into their entries, let seconds of use go by.
#include "engine/core/game_object.h"
#include "engine/store/settings_store.h"
#include "engine/ui/input_field.h"
#include "shell/core/game_config.h"
#include "teen/fcm_data_save.h"
#include "teen/fcm_password.h"
#include "teen/guardian_password.h"
#include "teen/is_jud_night.h"
#include "teen/panel_controy.h"
#include "teen/time_jud.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace teen_testing {

using testing_support::TestApp;

inline const std::string kGuardian = "2580";

struct LocalTime {
    int year, month, day, hour, minute;
};
inline constexpr LocalTime kWednesdayNoon{2024, 5, 15, 12, 0};

inline std::string DateText(const LocalTime& t) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.year, t.month, t.day);
    return text;
}

// The settings a guardian leaves behind: teen mode on with `storedPassWord`
// (as stored), `counted` seconds used on `day`.
inline void SeedTeenMode(const std::filesystem::path& dataDir, const std::string& storedPassWord, int counted,
                         const LocalTime& day) {
    engine::SettingsStore store(dataDir / "settings.json");
    store.setInt(PanelControy::isFCMPatternName, 1);
    store.setString(FCM::PassWordKey, storedPassWord);
    store.setInt(TimeJud::saveNmae, counted);
    store.setString(TimeJud::sameDayName, DateText(day));
    store.flush();
    store.sync();
}

struct TeenAppOptions {
    LocalTime at = kWednesdayNoon;
    std::string server = "http://127.0.0.1:9";  // closed: no night switch
    const std::filesystem::path* dataDir = nullptr;  // a fresh one when null
    std::string logLevel = "warn";
};

// A program showing the teen-mode offer, its clock at `at`.
inline std::unique_ptr<TestApp> StartTeenApp(const TeenAppOptions& o = {}) {
    auto app = std::make_unique<TestApp>(
        [&](ProgramOptions& p) {
            p.server = o.server;
            p.logLevel = o.logLevel;
            if (o.dataDir) p.dataDir = *o.dataDir;
        },
        TestApp::TeenOffer::Shown);
    app->clock().setLocal(o.at.year, o.at.month, o.at.day, o.at.hour, o.at.minute);
    return app;
}

inline void Enter(TestApp& app, const std::string& path, const std::string& text) {
    engine::GameObject* o = app.world().find(path);
    auto* field = o ? o->getComponent<engine::InputField>() : nullptr;
    ASSERT_NE(field, nullptr) << "no entry at " << path;
    field->setText(text);
}

inline std::string Entry(TestApp& app, const std::string& path) {
    engine::GameObject* o = app.world().find(path);
    auto* field = o ? o->getComponent<engine::InputField>() : nullptr;
    return field ? field->text() : "<no entry>";
}

// Lets frames run until the overlay counts one more second of use.
inline void CountSecond(TestApp& app) {
    for (int i = 0; i < 45; ++i) {
        const float before = TimeJud::nInstace->mTimeJud;
        app.frames(1);
        if (TimeJud::nInstace->mTimeJud < before) return;
    }
    ADD_FAILURE() << "no second of use was counted";
}

inline void CountSeconds(TestApp& app, int n) {
    for (int i = 0; i < n; ++i) CountSecond(app);
}

// Waits (in real time, running frames) until the night switch's answer is handled.
inline void WaitForNightSwitch(TestApp& app) {
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + 5s;
    while (IsJudNight::nInstace->dicNumber == -1 && std::chrono::steady_clock::now() < until) {
        app.frames(1);
        std::this_thread::sleep_for(2ms);
    }
    ASSERT_NE(IsJudNight::nInstace->dicNumber, -1) << "the night switch was never answered";
}

// From the offer to teen mode on, as a guardian does it.
inline void TurnOn(TestApp& app, const std::string& password = kGuardian) {
    app.frames(1);
    ASSERT_TRUE(app.tap("FCM_Canvas/Panel1/QsnBtn"));
    ASSERT_TRUE(app.tap("FCM_Canvas/Panel2/KqqsnmsBtn"));
    Enter(app, "FCM_Canvas/Panel3/Pass1", password);
    Enter(app, "FCM_Canvas/Panel3/Pass2", password);
    ASSERT_TRUE(app.tap("FCM_Canvas/Panel3/XYBBtn"));
    ASSERT_EQ(FCM::DataSave::GetSaveDataInt(PanelControy::isFCMPatternName), 1);
}

inline int Counted() { return FCM::DataSave::GetSaveDataInt(TimeJud::saveNmae); }

}  // namespace teen_testing
