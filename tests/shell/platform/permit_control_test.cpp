// The permission chain: what PermitControl asks the activity, in which order,
// and where the chain stops.
#include "platform/android_activity.h"
#include "shell/platform/permit_control.h"
#include "shell/platform/permit_control_builder.h"
#include "shell/platform/platform_tool.h"
#include "tests/shell/platform/platform_stage.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using platform::PermissionAnswer;
using platform_testing::ActivityWorld;
using Requests = std::vector<std::pair<std::string, int>>;

// The list as the app fills it, in its order.
const std::vector<std::string> kList = {
    "android.permission.REQUEST_INSTALL_PACKAGES", "android.permission.INTERNET",
    "android.permission.ACCESS_NETWORK_STATE",     "android.permission.ACCESS_WIFI_STATE",
    "android.permission.CHANGE_WIFI_STATE",        "android.permission.GET_TASKS",
    "android.permission.ACCESS_FINE_LOCATION",     "android.permission.ACCESS_COARSE_LOCATION",
    "android.permission.READ_PHONE_STATE",         "android.permission.WRITE_EXTERNAL_STORAGE",
    "android.permission.WAKE_LOCK",
};

// Requests for the last `count` entries of the list, last first, with ids n, n-1, ...
Requests RequestsFromTheEnd(int count) {
    Requests out;
    for (int id = static_cast<int>(kList.size()); id > static_cast<int>(kList.size()) - count; --id)
        out.emplace_back(kList[id - 1], id);
    return out;
}

TEST(PermitControlTest, CreationRegistersTheReportAndFillsTheList) {
    ActivityWorld stage;
    stage.activity.setDefaultAnswer({.isPermission = 0});  // keep the list as filled
    PermitControl& permit = stage.placePermitControl("Permits");

    ASSERT_FALSE(stage.activity.calls().empty());
    const auto& first = stage.activity.calls().front();
    EXPECT_EQ(first.method, "InitPermissionBack");
    EXPECT_EQ(first.args, (std::vector<std::string>{"Permits", "ExternalCall"}));
    std::vector<std::string> expected(kList.begin(), kList.end() - 1);  // WAKE_LOCK handled at once
    EXPECT_EQ(permit.RequestExternalStorages, expected);
}

// Every permission answered 1 and reported: eleven requests, ids 11 … 1, one
// per report. The report's code (granted or refused) does not matter.
TEST(PermitControlTest, ElevenRequestsFromTheEndOfTheListEachWaitingForTheReport) {
    for (bool grant : {true, false}) {
        SCOPED_TRACE(grant ? "granted" : "refused");
        ActivityWorld stage;
        stage.activity.setDefaultAnswer({.isPermission = 1, .grant = grant});
        PermitControl& permit = stage.placePermitControl();

        EXPECT_EQ(stage.requests(), RequestsFromTheEnd(1));  // the first one at creation
        for (int handled = 2; handled <= 11; ++handled) {
            stage.frames(1);  // the previous report arrives, the next request goes out
            EXPECT_EQ(stage.requests().size(), static_cast<std::size_t>(handled));
            EXPECT_EQ(permit.RequestExternalStorages.size(), 11u - handled);
        }
        stage.frames(5);
        EXPECT_EQ(stage.requests(), RequestsFromTheEnd(11));
        EXPECT_TRUE(permit.RequestExternalStorages.empty());
        EXPECT_EQ(stage.activity.pendingReports(), 0u);
    }
}

// A permission the activity answers 0 for is dropped without a request; no
// report follows, so the chain stops there.
TEST(PermitControlTest, AnAnswerOfZeroDropsThePermissionAndStopsTheChain) {
    struct Case {
        std::string refused;
        int requested;  // requests that went out before it
        std::size_t left;
    };
    const Case cases[] = {
        {"android.permission.WAKE_LOCK", 0, 10},
        {"android.permission.READ_PHONE_STATE", 2, 8},
        {"android.permission.REQUEST_INSTALL_PACKAGES", 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        ActivityWorld stage;
        stage.activity.setAnswer(c.refused, {.isPermission = 0});
        PermitControl& permit = stage.placePermitControl();
        stage.frames(20);

        EXPECT_EQ(stage.requests(), RequestsFromTheEnd(c.requested));
        EXPECT_EQ(permit.RequestExternalStorages.size(), c.left);
        EXPECT_EQ(stage.activity.callsOf("GetIsPermission").size(), static_cast<std::size_t>(c.requested) + 1);
        EXPECT_EQ(std::count(permit.RequestExternalStorages.begin(), permit.RequestExternalStorages.end(), c.refused), 0);
    }
}

// A request the activity never reports leaves the chain waiting; a report
// from elsewhere carries it on.
TEST(PermitControlTest, AMissingReportStallsTheChainUntilExternalCall) {
    ActivityWorld stage;
    stage.activity.setAnswer("android.permission.WRITE_EXTERNAL_STORAGE", {.report = false});
    PermitControl& permit = stage.placePermitControl();
    stage.frames(10);
    EXPECT_EQ(stage.requests(), RequestsFromTheEnd(2));
    EXPECT_EQ(permit.RequestExternalStorages.size(), 9u);

    permit.ExternalCall("anything");
    EXPECT_EQ(stage.requests(), RequestsFromTheEnd(3));
    stage.frames(20);
    EXPECT_EQ(stage.requests(), RequestsFromTheEnd(11));
}

// On a later visit the activity answers 0 for what was granted, so a new
// PermitControl rebuilds its list and stops at once without asking again.
TEST(PermitControlTest, ANewComponentRebuildsTheListAndSeesGrantedPermissions) {
    ActivityWorld stage;
    stage.placePermitControl();
    stage.frames(15);
    ASSERT_EQ(stage.requests().size(), 11u);

    PermitControl& again = stage.placePermitControl("PermitControl2");
    stage.frames(5);
    EXPECT_EQ(stage.requests().size(), 11u);
    EXPECT_EQ(again.RequestExternalStorages.size(), 10u);
}

TEST(PermitControlTest, WithoutAnActivityNothingIsAskedAndTheLogSaysSo) {
    platform_testing::LogCapture log;
    engine::World world;
    PermitControl* permit = nullptr;
    {
        engine::World::Batch batch(world);
        permit = &world.createObject("PermitControl").addComponent<PermitControl>();
    }
    world.step(1.0f / 30);
    world.endFrame();
    EXPECT_EQ(permit->RequestExternalStorages, kList);
    EXPECT_TRUE(log.contains("no Android activity"));
    permit->ExternalCall("0");  // still harmless
    EXPECT_EQ(permit->RequestExternalStorages.size(), kList.size());
}

TEST(PermitControlTest, AMessageOtherThanTheReportIsLoggedAndIgnored) {
    platform_testing::LogCapture log;
    ActivityWorld stage;
    PermitControl& permit = stage.placePermitControl();
    permit.OnActivityMessage("SomethingElse", "0");
    EXPECT_EQ(stage.requests().size(), 1u);
    EXPECT_TRUE(log.contains("SomethingElse"));
}

// The scene's placement: an object "PermitControl" in a build for Android
// devices, whose chain runs on the activity's reports.
TEST(PermitControlTest, TheBuilderPlacesTheChainInAndroidDeviceBuilds) {
    ActivityWorld stage;
    PermitControl* placed = nullptr;
    {
        engine::World::Batch batch(stage.world);
        placed = BuildPermitControl(stage.world);
    }
    if constexpr (!PlatformTool::IsAndroidNoE) {
        EXPECT_EQ(placed, nullptr);
        EXPECT_TRUE(stage.activity.calls().empty());
        return;
    }
    ASSERT_NE(placed, nullptr);
    engine::GameObject* object = stage.world.find("PermitControl");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getComponent<PermitControl>(), placed);
    stage.frames(15);
    EXPECT_EQ(stage.requests(), RequestsFromTheEnd(11));
}

}  // namespace
