// A picture's decode is bounded in work, not only in size: a progressive JPEG
// of thousands of empty scans (each a pass over every block of a 4096 x 4096
// picture) is refused after the scan limit, a decode over its CPU time or
// working memory is stopped and refused, and closing the decoder stops a
// running decode at once.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/res/image_decoder.h"
#include "engine/res/picture_decode.h"
#include "tests/engine/res/jpeg_fixtures.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <thread>

namespace picture_work_test {
namespace {

using testing_support::EmptyScansJpeg;

TEST(PictureWork, ADecodeOverALimitOfWorkIsStoppedAndRefused) {
    const std::string manyScans = EmptyScansJpeg(4096, 4096, 3000);
    const engine::ImageLimits defaults;
    auto with = [&](auto change) {
        engine::ImageLimits limits = defaults;
        limits.maxScans = std::numeric_limits<int>::max();
        change(limits);
        return limits;
    };
    struct Case {
        const char* name;
        engine::ImageLimits limits;
        const char* refusal;
    };
    const Case cases[] = {
        {"more scans than the limit", defaults, "more than 100 scans"},
        {"over the CPU time", with([](auto& l) { l.maxCpuSeconds = 0.02; }), "decoding took over 0.02 s of CPU time"},
        // Its coefficients alone are 32 MB: a progressive decode keeps them all.
        {"over the working memory", with([](auto& l) { l.maxWorkingBytes = 8u << 20; }),
         "needs more than 8 MB to decode"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::LogCapture log;
        EXPECT_EQ(engine::decodeImageBytes(manyScans, c.limits, "scans.jpg", {64, 64}), nullptr);
        EXPECT_TRUE(log.anyAt(spdlog::level::err, std::string("image scans.jpg refused: ") + c.refusal))
            << (log.at(spdlog::level::err).empty() ? "(nothing logged)" : log.at(spdlog::level::err)[0]);
    }
    // Within the limits the same file decodes: its scans carry no data, so grey.
    auto grey = engine::decodeImageBytes(EmptyScansJpeg(4096, 4096, 100), defaults, "scans.jpg", {64, 64});
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(grey->width, 64);
    EXPECT_NEAR(grey->rgba[0], 128, 2);
    EXPECT_EQ(grey->rgba[3], 255);
}

struct WorkOwner : engine::Component {};

TEST(PictureWork, ClosingTheDecoderStopsARunningDecode) {
    testing_support::LogCapture log;
    auto world = std::make_unique<engine::World>();
    engine::ImageDecoder& decoder = engine::ImageDecoder::of(*world);
    // Unbounded but for closing: 200,000 empty scans take minutes to read.
    decoder.limits.maxScans = std::numeric_limits<int>::max();
    decoder.limits.maxCpuSeconds = 1e9;
    const std::string bomb = EmptyScansJpeg(4096, 4096, 200000);
    ASSERT_LE(bomb.size(), decoder.limits.maxFileBytes);
    auto& owner = world->createObject("Holder").addComponent<WorkOwner>();
    bool handed = false;
    decoder.decode(owner, bomb, "bomb.jpg", [&](auto) { handed = true; });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!decoder.decoding() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(decoder.decoding());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // well into its scans

    // As the program ends. A close that waited for the decode would hold
    // this test for minutes, past its time-out; the log line says the decode
    // was stopped rather than finished.
    world.reset();
    EXPECT_FALSE(handed);
    EXPECT_TRUE(log.contains("image bomb.jpg not decoded: the decoder closed and stopped its decode"));
}

}  // namespace
}  // namespace picture_work_test
