// What the app information brings from a hostile server stays bounded. The
// information file has its own size limit. Recommended games' icons: a 67-byte PNG whose header
// claims 65535 x 65535, and a real 12000 x 12000 PNG under 1 MB. Both are
// refused from their headers (logged, the item keeps its scene image) while
// a good icon beside them still arrives; memory stays near the idle figure;
// and decoding never holds up a frame: with the decoder held, the frames run
// on and nothing is handed over until it is released. Four 4096 x 4096 icons
// that pass are kept at twice the size they are shown at.
#include "engine/net/http.h"
#include "engine/net/image_download.h"
#include "engine/res/image_decoder.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "tests/engine/res/jpeg_fixtures.h"
#include "tests/engine/res/png_fixtures.h"
#include "tests/shell/info/info_flow_stage.h"
#include "tests/support/log_capture.h"
#include "tests/support/servers/fake_peer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A figure of this process from /proc/self/status, in bytes.
std::size_t StatusBytes(const std::string& field) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(field + ":", 0) == 0) return std::stoull(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// The information flow's world with the more-games panel's icons at hand.
class DownloadLimits : public info_testing::InfoFlow {
protected:
    void Frame() {
        world.step(1.0f / 30);
        world.endFrame();
        std::this_thread::sleep_for(1ms);
    }
    engine::GameObject& Items() { return *otherPanel->findChild("Items"); }
    engine::Image& Icon(int i) { return *Items().child(i).findChild("Img")->getComponent<engine::Image>(); }
    engine::ImageDecoder& Decoder() { return engine::ImageDecoder::of(world); }
    bool DownloadsDone() { return engine::Http::of(world).inFlight() == 0; }
};

TEST_F(DownloadLimits, HugePicturesAreRefusedAndNoFrameWaitsForADecode) {
    const std::string file = R"({"10002":{"rcmflag":1,"rcmlist":[)"
                             R"({"id":1,"name":"炸弹","icon":"/icons/bomb.png","desc":"a","url":"/g/1","wij":3},)"
                             R"({"id":2,"name":"巨图","icon":"/icons/huge.png","desc":"b","url":"/g/2","wij":2},)"
                             R"({"id":3,"name":"好图","icon":"/icons/good.png","desc":"c","url":"/g/3","wij":1}]}})";
    const std::string huge = testing_support::BlackPng(12000, 12000);
    ASSERT_LT(huge.size(), 1u << 20);
    testing_support::FakePeer server({{"/kvrt/info.txt", {200, file}},
                                      {"/icons/bomb.png", {200, testing_support::BombPng(), "image/png"}},
                                      {"/icons/huge.png", {200, huge, "image/png"}},
                                      {"/icons/good.png", {200, testing_support::BlackPng(96, 96), "image/png"}}});
    Start(server.url());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));

    const auto placeholder = engine::ImageData::make(1, 1, {9, 9, 9, 255});
    for (int i = 0; i < 3; ++i) Icon(i).picture = placeholder;
    Decoder().hold();
    const std::size_t idle = StatusBytes("VmRSS");
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak starts again from here
    testing_support::LogCapture log;

    otherPanel->setActive(true);  // the panel is shown: the items fetch their icons
    ASSERT_TRUE(RunUntil([&] { return DownloadsDone() && Decoder().pending() == 3; }));
    // Every download is in, none decoded: the frames went on without them.
    int framesWhileHeld = 0;
    for (; framesWhileHeld < 30; ++framesWhileHeld) Frame();
    EXPECT_EQ(framesWhileHeld, 30);
    EXPECT_EQ(Decoder().pending(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Icon(i).picture, placeholder) << "nothing handed over yet";

    Decoder().release();
    ASSERT_TRUE(RunUntil([&] { return Decoder().pending() == 0; }));
    const std::size_t peak = StatusBytes("VmHWM");

    EXPECT_EQ(Icon(0).picture, placeholder);
    EXPECT_EQ(Icon(1).picture, placeholder);
    ASSERT_NE(Icon(2).picture, placeholder);
    EXPECT_EQ(Icon(2).picture->width, 96);
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "refused: 65535 x 65535 pixels, over the limit of 4096 x 4096"));
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "refused: 12000 x 12000 pixels"));
    ASSERT_GT(peak, 0u);
    EXPECT_LT(peak - std::min(peak, idle), std::size_t{100} << 20) << "peak above idle";
}

TEST_F(DownloadLimits, LargeIconsAreKeptAtTwiceTheSizeTheyAreShownAt) {
    const std::string file = R"({"10002":{"rcmflag":1,"rcmlist":[)"
                             R"({"id":1,"name":"一","icon":"/icons/1.png","desc":"a","url":"/g/1","wij":4},)"
                             R"({"id":2,"name":"二","icon":"/icons/2.jpg","desc":"b","url":"/g/2","wij":3},)"
                             R"({"id":3,"name":"三","icon":"/icons/3.png","desc":"c","url":"/g/3","wij":2},)"
                             R"({"id":4,"name":"四","icon":"/icons/4.jpg","desc":"d","url":"/g/4","wij":1}]}})";
    const std::string png = testing_support::BlackPng(4096, 4096);
    const std::string jpeg = testing_support::SolidJpeg(4096, 4096);
    testing_support::FakePeer server({{"/kvrt/info.txt", {200, file}},
                                      {"/icons/1.png", {200, png, "image/png"}},
                                      {"/icons/2.jpg", {200, jpeg, "image/jpeg"}},
                                      {"/icons/3.png", {200, png, "image/png"}},
                                      {"/icons/4.jpg", {200, jpeg, "image/jpeg"}}});
    Start(server.url());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    otherPanel->setActive(true);
    ASSERT_TRUE(RunUntil([&] { return DownloadsDone() && Decoder().pending() == 0; }));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE("icon " + std::to_string(i + 1));
        const auto& picture = Icon(i).picture;
        ASSERT_NE(picture, nullptr);
        const engine::PictureFit fit = engine::fitFor(Icon(i));
        const engine::Vec2 shown = Icon(i).gameObject().getComponent<engine::RectTransform>()->size();
        ASSERT_GT(fit.maxWidth, 0);
        EXPECT_LE(fit.maxWidth, 2 * shown.x) << "twice the pixels, at most twice the canvas units";
        EXPECT_EQ(picture->width, fit.maxWidth);
        EXPECT_EQ(picture->height, fit.maxHeight);
        EXPECT_EQ(picture->rgba.size(), static_cast<std::size_t>(picture->width) * picture->height * 4);
    }
}

TEST_F(DownloadLimits, AnIconFileOverTheLimitIsAbortedWhileItArrives) {
    const std::string file = R"({"10002":{"rcmflag":1,"rcmlist":[)"
                             R"({"id":1,"name":"大文件","icon":"/icons/big.png","desc":"a","url":"/g/1"}]}})";
    std::string big = testing_support::BlackPng(64, 64);
    big += std::string(3u << 20, '\0');  // 3 MB of trailing bytes
    testing_support::FakePeer server({{"/kvrt/info.txt", {200, file}}, {"/icons/big.png", {200, big, "image/png"}}});
    Start(server.url());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    testing_support::LogCapture log;
    otherPanel->setActive(true);
    ASSERT_TRUE(RunUntil([&] { return DownloadsDone() && Decoder().pending() == 0; }));
    EXPECT_EQ(Icon(0).picture, nullptr);
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "larger than the limit of 2097152 bytes"));
}

TEST_F(DownloadLimits, AnInformationFileOverItsLimitFallsBackToTheShippedFile) {
    std::string file = R"({"10002":{"vrfVersion":2}})";
    file += std::string((1u << 20) - file.size() + 1, ' ');  // 1 MB + 1 byte
    testing_support::FakePeer server({{"/kvrt/info.txt", {200, file}}});
    testing_support::LogCapture log;
    Start(server.url());
    ASSERT_TRUE(RunUntil([&] { return info().IsLoad(); }));
    EXPECT_FALSE(info().IsVerify()) << "the download was not used";
    EXPECT_EQ(info().RcmList().size(), 4u) << "the shipped file was";
    EXPECT_TRUE(log.contains("larger than the limit of 1048576 bytes"));
}

}  // namespace
