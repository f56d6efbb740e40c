// What each analytics operation reports, read back from the analytics file.
#include "analytics/call_umeng.h"
#include "shell/core/game_data.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace {

// Calls the analytics operations inside a started app and reads back the lines that reached the
// analytics file. The first test runs a table of calls and matches the new lines one for one, so
// both their order and their number matter. The second looks at the start line and then taps
// through the app to see that no second one appears.
TEST(CallUmengTest, EachOperationSendsItsEventAndLabel) {
    testing_support::TestApp app;
    app.frames(1);
    CallUmeng* umeng = CallUmeng::Instance.get();
    ASSERT_NE(umeng, nullptr);
    // Starting the app already writes at least the start line, so the new lines are found by
    // counting from here.
    auto before = app.analytics().size();

    // AdShow puts the current game in its label, so the two ShowADS rows depend on this value.
    GameData::dicGame = GameData::GameName::黑白无双;
    struct Case {
        std::function<void()> call;
        std::string id, label;  // label "" = no label at all
    };
    const Case cases[] = {
        {[&] { umeng->GameClick("女娲补天"); }, "GameScen", "女娲补天"},
        {[&] { umeng->LoadGameNumber("黑白迭代_12"); }, "otherGameClick", "黑白迭代_12"},
        {[&] { umeng->AdGain(4); }, "AdGain", "4"},
        {[&] { umeng->AdShow(4); }, "ShowADS", "激励—黑白无双"},
        {[&] { umeng->AdShow(3); }, "ShowADS", "插页—黑白无双"},
        {[&] { umeng->AdClick(3); }, "AdClick", "3"},
        {[&] { umeng->RcClick(7); }, "RcClick", "7"},
        {[&] { umeng->RcShow(7); }, "RcShow", "7"},
        {[&] { umeng->ClickSelfAD(); }, "ADJL", ""},
        {[&] { umeng->ShowSelfAD(); }, "ADJL_Over", ""},
    };
    for (const auto& c : cases) c.call();
    umeng->AdShow(5);  // any other type sends nothing
    // dicGame is static and outlives this app, so it is put back for the tests that follow.
    GameData::dicGame = GameData::GameName::主页面;

    auto lines = app.analytics();
    // The ten rows must add exactly ten lines, which also proves that AdShow(5) wrote none.
    ASSERT_EQ(lines.size(), before + std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& line = lines[before + i];
        EXPECT_EQ(line["type"], "event");
        EXPECT_EQ(line["id"], cases[i].id);
        if (cases[i].label.empty()) EXPECT_FALSE(line.contains("label")) << cases[i].id;
        else EXPECT_EQ(line["label"], cases[i].label);
    }
}

TEST(CallUmengTest, StartsOnceWithTheChannelAndNeverWritesTheWholeKey) {
    testing_support::TestApp app;
    app.frames(1);
    auto lines = app.analytics();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0]["type"], "start");
    EXPECT_EQ(lines[0]["channel"], "ADR_HYKB");
    EXPECT_EQ(lines[0]["appkey"].get<std::string>().find(CallUmeng::Instance->appKey), std::string::npos);
    app.tap("Canvas/HubPanel/Page1/NWBT");
    app.tap("Canvas/TitleBar/HomeBtn");
    int starts = 0;
    for (const auto& l : app.analytics()) starts += l["type"] == "start";
    EXPECT_EQ(starts, 1);
}

}  // namespace
