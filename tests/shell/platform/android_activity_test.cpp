// The activity stand-in: its answers, its record of calls, and how its
// reports reach a scene object by name on a later frame.
#include "engine/core/game_object.h"
#include "platform/android_activity.h"
#include "tests/shell/platform/platform_stage.h"

#include <gtest/gtest.h>

namespace {

using platform_testing::ActivityWorld;

// A receiver that only records what it is sent and in which frame.
class Recorder : public engine::Component, public platform::ActivityMessageReceiver {
public:
    struct Message {
        std::string method, text;
        long frame;
    };
    std::vector<Message> received;
    void OnActivityMessage(const std::string& method, const std::string& text) override {
        // The frame number is taken at delivery, which lets a test tell a delayed report from an
        // immediate one.
        received.push_back({method, text, world().time().frameCount});
    }
};

// The base class is built first, so its world and activity exist when the recorder is created and
// registered. The reference is valid only while the receiver object lives.
struct ReportStage : ActivityWorld {
    Recorder& recorder;
    ReportStage() : recorder(world.createObject("Receiver").addComponent<Recorder>()) {
        // Reports find their target by these two texts: the name of a scene object and the method
        // name passed along with the message.
        activity.InitPermissionBack("Receiver", "ExternalCall");
    }
};

TEST(AndroidActivityTest, AReportArrivesOnALaterFrameNeverInsideTheRequest) {
    // With a delay of 3, the request is made after frame 2, frames 3 and 4 bring nothing, and the
    // report arrives in frame 5, which is 2 + delay.
    for (int delay : {1, 3}) {
        SCOPED_TRACE(delay);
        ReportStage stage;
        stage.activity.setReportDelayFrames(delay);
        stage.frames(2);
        stage.activity.requestExternalStorage("android.permission.INTERNET", 7);
        EXPECT_TRUE(stage.recorder.received.empty());
        EXPECT_EQ(stage.activity.pendingReports(), 1u);

        // For a delay of 1 this runs no frames, so the report has to come with the very next one.
        stage.frames(delay - 1);
        EXPECT_TRUE(stage.recorder.received.empty());
        stage.frames(1);
        ASSERT_EQ(stage.recorder.received.size(), 1u);
        EXPECT_EQ(stage.recorder.received[0].method, "ExternalCall");
        EXPECT_EQ(stage.recorder.received[0].frame, 2 + delay);
        EXPECT_EQ(stage.activity.pendingReports(), 0u);
    }
}

TEST(AndroidActivityTest, AnswersComeFromTheTableAndAGrantTurnsTheAnswerToZero) {
    ReportStage stage;
    // The default covers permissions without an entry of their own, so WAKE_LOCK answers 5 while
    // the two named ones keep their own values.
    stage.activity.setDefaultAnswer({.isPermission = 5});
    stage.activity.setAnswer("android.permission.GET_TASKS", {.isPermission = 1, .grant = false});
    stage.activity.setAnswer("android.permission.INTERNET", {.isPermission = 0});

    EXPECT_EQ(stage.activity.GetIsPermission("android.permission.WAKE_LOCK"), 5);
    EXPECT_EQ(stage.activity.GetIsPermission("android.permission.INTERNET"), 0);
    stage.activity.requestExternalStorage("android.permission.WAKE_LOCK", 2);
    stage.activity.requestExternalStorage("android.permission.GET_TASKS", 1);
    // The answer changes with the request itself, before any frame has run and before the report
    // is delivered. A refusal leaves the old answer standing.
    EXPECT_EQ(stage.activity.GetIsPermission("android.permission.WAKE_LOCK"), 0);  // granted now
    EXPECT_EQ(stage.activity.GetIsPermission("android.permission.GET_TASKS"), 1);  // refused: still to ask

    stage.frames(1);
    // Both reports come in the same frame and keep the order of the requests, so the first text
    // belongs to WAKE_LOCK and the second to GET_TASKS.
    ASSERT_EQ(stage.recorder.received.size(), 2u);
    EXPECT_EQ(stage.recorder.received[0].text, platform::AndroidActivity::kGranted);
    EXPECT_EQ(stage.recorder.received[1].text, platform::AndroidActivity::kDenied);
}

TEST(AndroidActivityTest, EveryCallIsRecordedInOrderInitCSJIncluded) {
    ActivityWorld stage;
    stage.activity.InitCSJ("5123456");
    // No object of this name exists here, which does no harm: registering only stores the names,
    // and no frame runs to deliver a report.
    stage.activity.InitPermissionBack("PermitControl", "ExternalCall");
    stage.activity.GetIsPermission("android.permission.WAKE_LOCK");
    stage.activity.requestExternalStorage("android.permission.WAKE_LOCK", 11);

    const auto& calls = stage.activity.calls();
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].method, "InitCSJ");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"5123456"});
    EXPECT_EQ(calls[1].args, (std::vector<std::string>{"PermitControl", "ExternalCall"}));
    EXPECT_EQ(calls[2].method, "GetIsPermission");
    // Arguments are recorded as text, so the request id 11 appears as "11".
    EXPECT_EQ(calls[3].args, (std::vector<std::string>{"android.permission.WAKE_LOCK", "11"}));
    EXPECT_EQ(stage.activity.callsOf("InitCSJ").size(), 1u);
}

// A report with nowhere to go is dropped with a clear log line: no callback
// registered, the object gone before the report, or the object inactive.
TEST(AndroidActivityTest, AReportWithoutAReceiverIsDroppedAndLogged) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas in the table capture nothing and
        // get the stage as their argument.
        void (*prepare)(ReportStage&);
        const char* logged;
    };
    const Case cases[] = {
        {"no callback", [](ReportStage& s) { s.activity.InitPermissionBack("", ""); }, "no report callback"},
        {"object destroyed", [](ReportStage& s) { s.world.destroy(s.recorder.gameObject()); }, "no active object"},
        {"object inactive", [](ReportStage& s) { s.recorder.gameObject().setActive(false); }, "no active object"},
        {"another name", [](ReportStage& s) { s.activity.InitPermissionBack("Elsewhere", "ExternalCall"); },
         "\"Elsewhere\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The capture is created before the stage, so it also outlives it and misses no line the
        // stage logs.
        platform_testing::LogCapture log;
        ReportStage stage;
        // One case destroys the component, after which the stage's plain reference may not be
        // used. This handle tests false once its target is gone, so the check at the end can skip
        // it.
        engine::Ref<Recorder> recorder(stage.recorder);
        stage.activity.requestExternalStorage("android.permission.INTERNET", 2);
        // The change is made after the request and before delivery, which proves that the callback
        // and its target are looked up when the report is due, not when it was asked for.
        c.prepare(stage);
        stage.frames(2);
        // A dropped report also leaves the queue; it is not kept for a receiver that might appear
        // later.
        EXPECT_EQ(stage.activity.pendingReports(), 0u);
        EXPECT_TRUE(log.contains(c.logged));
        if (recorder) {
            EXPECT_TRUE(recorder->received.empty());
        }
    }
}

}  // namespace
