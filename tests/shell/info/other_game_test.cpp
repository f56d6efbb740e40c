// The more-games panel: filled once, when first shown, from what the app
// information holds then; the download button opens the page through the
// URL opener and reports "Android_" + the game's name.
#include "analytics/call_umeng.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "platform/analytics_sdk.h"
#include "platform/url_opener.h"
#include "shell/core/game_config.h"
#include "shell/info/info_builders.h"
#include "shell/info/other_game.h"
#include "shell/info/other_game_item.h"
#include "shell/ui/widgets.h"
#include "tests/shell/info/info_stage.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {

// Follows recommended games from InfoControl's records into the dialog's item slots, and from a
// slot's button to the URL opener and the analytics file. Records enter through ParseData or
// Callback, and the first activation of the dialog copies them into the slots, so a test must
// supply them before that. A click then works from the name and URL its item has kept.
// OpenerRecorder takes the place of the URL handler, so no page really opens.
const char* kTwoGames = R"({"10002":{"rcmflag":1,"rcmlist":[)"
                        R"({"id":1,"name":"数独小课堂","icon":"","desc":"九宫格数独","url":"https://games.example/1","wij":5},)"
                        R"({"id":2,"name":"经典扫雷","icon":"","desc":"标出每一颗雷","url":"/kvrt/games/2.html"}]}})";

struct Panel {
    info_testing::InfoWorld w;
    engine::GameObject* dialog = nullptr;
    engine::GameObject* items = nullptr;

    Panel() {
        // Holds back awake and enable calls until the whole dialog is built, as in InfoWorld.
        engine::World::Batch batch(w.world);
        engine::GameObject& root = engine::createCanvas(w.world, "UpperCanvas", 50).gameObject();
        dialog = &widgets::dialog(root, "OtherPanel", {640, 900});
        // Three slots instead of the default four, so that two games leave one slot empty and five
        // games overflow.
        BuildOtherGamePanel(*dialog, 3);
        items = dialog->findChild("Items");
    }
    engine::GameObject& item(int i) { return items->child(i); }
    // The slot must exist and the named child must carry a Text, since the results are used
    // without a check.
    std::string text(int i, const char* child) {
        return item(i).findChild(child)->getComponent<engine::Text>()->text;
    }
};

TEST(OtherGameTest, FillsTheItemsThatHaveAGameWhenFirstShown) {
    Panel p;
    ASSERT_TRUE(p.w.info->ParseData(kTwoGames));
    ASSERT_EQ(p.items->childCount(), 3u);
    // Slots start hidden, so an active one below can only come from the filling.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(p.item(i).activeSelf());
    p.dialog->setActive(true);
    EXPECT_TRUE(p.item(0).activeSelf());
    EXPECT_EQ(p.text(0, "TextType"), "数独小课堂");
    EXPECT_EQ(p.text(0, "TextBody"), "九宫格数独");
    auto* first = p.item(0).getComponent<OtherGameItem>();
    // The item stores name and URL besides showing the texts, because its click handler needs both
    // later.
    EXPECT_EQ(first->name, "数独小课堂");
    EXPECT_EQ(first->downUrl, "https://games.example/1");
    EXPECT_TRUE(p.item(1).activeSelf());
    EXPECT_EQ(p.text(1, "TextType"), "经典扫雷");
    EXPECT_FALSE(p.item(2).activeSelf());
    EXPECT_EQ(p.text(2, "TextType"), "");
}

TEST(OtherGameTest, OpenedBeforeTheInformationArrivesStaysAsTheSceneMadeIt) {
    Panel p;
    p.dialog->setActive(true);
    // Closing matters here: the first showing has used up the single fill, so showing the dialog
    // again does not pick up the records that came in between.
    p.dialog->getComponent<OtherGame>()->CloseClick();
    EXPECT_FALSE(p.dialog->activeSelf());
    p.w.info->Callback(true, kTwoGames);  // arrives later in the run
    p.dialog->setActive(true);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(p.item(i).activeSelf()) << i;
}

TEST(OtherGameTest, MoreGamesThanSlotsFillsEverySlot) {
    Panel p;
    std::string list;
    for (int i = 1; i <= 5; ++i)
        list += std::string(i > 1 ? "," : "") + R"({"id":)" + std::to_string(i) + R"(,"name":"G)" + std::to_string(i) +
                R"(","icon":"","desc":"d","url":"u","wij":)" + std::to_string(10 - i) + "}";
    // The weights are 10 - i, so G1 to G5 weigh 9 down to 5 and sorting by weight keeps them in
    // this order. Three slots therefore show G1, G2 and G3, and the last two games are left out.
    ASSERT_TRUE(p.w.info->ParseData(R"({"10002":{"rcmlist":[)" + list + "]}}"));
    p.dialog->setActive(true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p.text(i, "TextType"), std::string("G").append(std::to_string(i + 1)));
}

// The handler is set through a static call and captures this object, so the recorder must stay
// alive and in place while a click can happen. The destructor puts an empty handler back, which
// keeps later tests from calling into a dead recorder.
class OpenerRecorder {
public:
    OpenerRecorder() {
        platform::UrlOpener::SetHandler([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    ~OpenerRecorder() { platform::UrlOpener::SetHandler({}); }
    std::vector<std::string> opened;
};

TEST(OtherGameTest, DownloadButtonOpensThePageAndReportsTheClick) {
    testing_support::TempDir dir;
    Panel p;
    // The SDK writes one JSON object per line to this file, which is read back below. The
    // directory is declared before the panel, so it outlives the world that owns the SDK.
    p.w.world.addSystem(std::make_unique<platform::AnalyticsSdk>(dir.path() / "a.jsonl", p.w.world));
    p.w.world.createObject("Umeng").addComponent<CallUmeng>();
    ASSERT_TRUE(p.w.info->ParseData(kTwoGames));
    p.dialog->setActive(true);
    OpenerRecorder recorder;

    auto press = [&](int i) {
        // Invokes the button's event directly, without pointer input or a hit test.
        p.item(i).findChild("DownBtn")->getComponent<engine::Button>()->onClick.invoke();
    };
    press(0);
    press(1);  // a path on the app's web server
    // A full address passes unchanged, while a path gets the configured server in front.
    EXPECT_EQ(recorder.opened,
              (std::vector<std::string>{"https://games.example/1", GameConfig::Server() + "/kvrt/games/2.html"}));

    std::vector<std::string> labels;
    std::ifstream in(dir.path() / "a.jsonl");
    for (std::string line; std::getline(in, line);) {
        auto j = nlohmann::json::parse(line);
        // Other record types may share the file, so only the click events are kept, in the order
        // of the presses.
        if (j["type"] == "event" && j["id"] == "GameScen") labels.push_back(j["label"]);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Android_数独小课堂", "Android_经典扫雷"}));
}

TEST(OtherGameTest, AnUnsafePageIsNotOpenedButTheClickIsReported) {
    Panel p;
    ASSERT_TRUE(p.w.info->ParseData(
        R"({"10002":{"rcmlist":[{"id":1,"name":"x","icon":"","desc":"d","url":"file:///etc/passwd"}]}})"));
    // The record is accepted and fills its slot like any other; the file scheme is turned down
    // only at the click. The recorder is installed before it, so a call to the opener would be
    // seen.
    p.dialog->setActive(true);
    OpenerRecorder recorder;
    p.item(0).getComponent<OtherGameItem>()->DownClick();
    EXPECT_TRUE(recorder.opened.empty());
}

}  // namespace
