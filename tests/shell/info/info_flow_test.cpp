// The whole start-up path of the app information: download when the loader
// is first enabled, parse, then the hub controller's choice; the shipped
// file when the server cannot be reached; the more-games panel with icons
// downloaded from the app's web server.
#include "engine/net/http.h"
#include "engine/res/image_decoder.h"
#include "engine/res/resources.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "shell/core/game_config.h"
#include "shell/info/home_control.h"
#include "shell/info/info_builders.h"
#include "shell/info/info_control.h"
#include "shell/info/other_game.h"
#include "shell/ui/widgets.h"
#include "tests/shell/info/info_flow_stage.h"
#include "tests/support/servers/fake_peer.h"
#include "tests/support/servers/loopback_port.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using info_testing::InfoFlow;

// A small PNG, made with SDL_image.
std::string PngBytes() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 200, 40, 40, 255));
    std::string file = testing::TempDir() + "/info-flow-icon.png";
    EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST_F(InfoFlow, DownloadParseThenTheReviewPanelAndIcons) {
    const std::string file = R"({"10002":{"vrfVersion":2,"rcmflag":1,"rcmlist":[)"
                             R"({"id":1,"name":"数独小课堂","icon":"/kvrt/icons/1.png","desc":"九宫格","url":"/g/1","wij":9},)"
                             R"({"id":2,"name":"扫雷","icon":"/kvrt/icons/missing.png","desc":"找雷","url":"/g/2"}]}})";
    testing_support::FakePeer server({{"/kvrt/info.txt", {200, file}},
                                      {"/kvrt/icons/1.png", {200, PngBytes(), "image/png"}}});
    Start(server.url());
    // The first frame never waits for the answer.
    EXPECT_TRUE(normal->activeSelf());
    EXPECT_FALSE(verify->activeSelf());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    EXPECT_EQ(server.hits("/kvrt/info.txt"), 1);
    EXPECT_TRUE(verify->activeSelf());
    EXPECT_FALSE(normal->activeSelf());

    otherPanel->setActive(true);  // filled as it is first shown
    engine::GameObject* items = otherPanel->findChild("Items");
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->childCount(), 4u);
    auto text = [&](int i, const char* child) {
        return items->child(i).findChild(child)->getComponent<engine::Text>()->text;
    };
    EXPECT_TRUE(items->child(0).activeSelf());
    EXPECT_EQ(text(0, "TextType"), "数独小课堂");
    EXPECT_EQ(text(0, "TextBody"), "九宫格");
    EXPECT_TRUE(items->child(1).activeSelf());
    EXPECT_FALSE(items->child(2).activeSelf());  // no record: as the scene made it
    EXPECT_FALSE(items->child(3).activeSelf());

    auto* icon = items->child(0).findChild("Img")->getComponent<engine::Image>();
    auto* missing = items->child(1).findChild("Img")->getComponent<engine::Image>();
    ASSERT_TRUE(RunUntil([&] {
        return engine::Http::of(world).inFlight() == 0 && engine::ImageDecoder::of(world).pending() == 0;
    }));
    ASSERT_NE(icon->picture, nullptr);
    EXPECT_EQ(icon->picture->width, 8);
    EXPECT_EQ(server.hits("/kvrt/icons/missing.png"), 1);
    EXPECT_EQ(missing->picture, nullptr);  // a failed fetch keeps the scene's image
}

TEST_F(InfoFlow, UnreachableServerFallsBackToTheShippedFile) {
    Start("http://127.0.0.1:" + std::to_string(testing_support::ClosedLoopbackPort()));
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    EXPECT_EQ(info().RcmList().size(), 4u);  // from the resource "info"
    EXPECT_TRUE(normal->activeSelf());       // the shipped file names no review build
    EXPECT_FALSE(verify->activeSelf());
}

TEST_F(InfoFlow, ErrorStatusFallsBackToTheShippedFile) {
    testing_support::FakePeer server({{"/kvrt/info.txt", {503, R"({"code":1})"}}});
    Start(server.url());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    EXPECT_EQ(info().RcmList().size(), 4u);
}

TEST_F(InfoFlow, AGoodAnswerWithBadContentKeepsTheDefaults) {
    testing_support::FakePeer server({{"/kvrt/info.txt", {200, "not json", "text/plain"}}});
    Start(server.url());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    EXPECT_TRUE(info().RcmList().empty());
    EXPECT_FALSE(info().IsVerify());
    EXPECT_TRUE(normal->activeSelf());
}

}  // namespace
