// The decoder works beside the frames: while it is busy (held here) the
// frames go on and nothing is handed over; each result then arrives on the
// main thread in a later frame, once, and never to an owner that has gone.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/res/image_decoder.h"
#include "tests/engine/res/png_fixtures.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// An empty component is enough here: a decode is tied to an owner, and the tests need one that can
// be destroyed together with its object.
struct DecodeOwner : engine::Component {};

// Each test steps the world by hand through frame(), so results can only be handed over at moments
// the test chooses. The counter lets a test state how many frames really ran.
class ImageDecoderTest : public ::testing::Test {
protected:
    void frame() {
        world.step(1.0f / 30);
        world.endFrame();
        ++frames;
    }
    // Frames until nothing is pending; false after a few seconds.
    bool framesUntilIdle() {
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // The deadline turns a result that never comes into a failed assertion instead of a test
        // that hangs. The short sleep leaves the decoder time to work between frames.
        while (decoder.pending() > 0 && std::chrono::steady_clock::now() < until) {
            frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return decoder.pending() == 0;
    }

    // The world comes first because the three references below are initialised from it, in order:
    // the holder needs the world, the owner needs the holder.
    engine::World world;
    engine::ImageDecoder& decoder = engine::ImageDecoder::of(world);
    engine::GameObject& holder = world.createObject("Holder");
    DecodeOwner& owner = holder.addComponent<DecodeOwner>();
    int frames = 0;
};

TEST_F(ImageDecoderTest, FramesGoOnWhileADecodeIsBusyAndTheResultComesOnTheMainThread) {
    // Holding before the decode is queued guarantees that the picture is still waiting during the
    // 30 frames below, however fast the machine is.
    decoder.hold();
    int calls = 0;
    std::shared_ptr<const engine::ImageData> got;
    std::thread::id handedOn;
    decoder.decode(owner, testing_support::BlackPng(3000, 2000), "big", [&](auto picture) {
        ++calls;
        got = std::move(picture);
        handedOn = std::this_thread::get_id();
    });
    for (int i = 0; i < 30; ++i) frame();
    EXPECT_EQ(frames, 30) << "every frame ran while the picture waited";
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(decoder.pending(), 1u);

    decoder.release();
    ASSERT_TRUE(framesUntilIdle());
    EXPECT_EQ(calls, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->width, 3000);
    EXPECT_EQ(handedOn, std::this_thread::get_id());
    // Five more frames would show a second delivery of the same result; the count has to stay at
    // 1.
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_EQ(calls, 1);
}

TEST_F(ImageDecoderTest, RefusedPicturesAreLoggedAndReportedAsNone) {
    testing_support::LogCapture log;
    std::vector<bool> arrived;
    // A refused picture still calls back, with a null pointer, so each of the two inputs adds one
    // false. The list has to outlive the callbacks, which refer to it.
    for (const std::string& bytes : {testing_support::BombPng(), std::string("plain text")})
        decoder.decode(owner, bytes, "icon", [&](auto picture) { arrived.push_back(picture != nullptr); });
    ASSERT_TRUE(framesUntilIdle());
    EXPECT_EQ(arrived, (std::vector<bool>{false, false}));
    EXPECT_TRUE(log.anyAt(spdlog::level::err, "image icon refused: 65535 x 65535 pixels"));
}

TEST_F(ImageDecoderTest, AnOwnerThatWentGetsNothing) {
    // The hold fixes the order: the owner goes, a frame passes, and only then can the decode
    // finish. Without it the result might arrive while the owner still exists.
    decoder.hold();
    bool called = false;
    decoder.decode(owner, testing_support::BlackPng(4, 4), "icon", [&](auto) { called = true; });
    world.destroy(holder);
    frame();
    decoder.release();
    // Pending has to fall to zero even though nobody receives the picture.
    ASSERT_TRUE(framesUntilIdle());
    EXPECT_FALSE(called);
}

}  // namespace
