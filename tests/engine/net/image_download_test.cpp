/*
 * Checks that a downloaded picture ends up in the component it was meant for, and that a failed
 * download or a destroyed target changes nothing. The fixture's peer picks its answer by path: a
 * PNG, a 200 whose body is no picture, or a 404. Each test starts a download, steps frames, then
 * looks at what the callback reported and, where the component still exists, at its picture.
 */
#include "engine/net/image_download.h"

#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "tests/engine/net/local_peer.h"
#include "tests/engine/res/png_fixtures.h"
#include "tests/engine/net/net_world.h"

#include <gtest/gtest.h>

namespace {

using net_testing::CannedAnswer;
using net_testing::LocalPeer;
using net_testing::NetWorld;

class ImageDownloadTest : public ::testing::Test {
protected:
    ImageDownloadTest()
        : peer([this](const net_testing::SeenRequest& r) {
              CannedAnswer a;
              if (r.target == "/icon.png") {
                  a.body = png;
                  a.contentType = "image/png";
              } else if (r.target == "/text") {
                  a.body = "not a picture";
              } else {
                  a = LocalPeer::fixed(404, "Not Found", "");
              }
              return a;
          }) {}

    std::string png = testing_support::BlackPng(5, 3);
    NetWorld net;
    // Must stay below png: the answer function reads png on the peer's threads, so the peer has to
    // start after png is built and be joined before it is destroyed.
    LocalPeer peer;
};

TEST_F(ImageDownloadTest, PictureLandsInTheSprite) {
    auto& sprite = net.world.createObject("Icon").addComponent<engine::SpriteRenderer>();
    // Empty until the callback runs, which tells a reported failure apart from no report at all.
    std::optional<bool> arrived;
    engine::downloadInto(sprite, peer.url("/icon.png"), [&](bool ok) { arrived = ok; });
    ASSERT_TRUE(net.frameUntil([&] { return arrived.has_value(); }));
    EXPECT_TRUE(*arrived);
    ASSERT_TRUE(sprite.image);
    EXPECT_EQ(sprite.image->width, 5);
    EXPECT_EQ(sprite.image->height, 3);
}

TEST_F(ImageDownloadTest, FailedDownloadKeepsWhatTheImageShowed) {
    // The first path succeeds as HTTP but holds no picture; the second fails by its status.
    for (const char* path : {"/text", "/missing"}) {
        SCOPED_TRACE(path);
        auto& image = net.world.createObject("Icon").addComponent<engine::Image>();
        auto before = engine::ImageData::make(1, 1, {1, 2, 3, 4});
        image.picture = before;
        std::optional<bool> arrived;
        engine::downloadInto(image, peer.url(path), [&](bool ok) { arrived = ok; });
        ASSERT_TRUE(net.frameUntil([&] { return arrived.has_value(); }));
        EXPECT_FALSE(*arrived);
        EXPECT_EQ(image.picture, before);
    }
}

TEST_F(ImageDownloadTest, DestroyedSpriteIsNeverWritten) {
    auto& object = net.world.createObject("Icon");
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    bool called = false;
    engine::downloadInto(sprite, peer.url("/icon.png"), [&](bool) { called = true; });
    // No frame has run since the download was started, so it has not been delivered yet.
    net.world.destroy(object);
    net.frames(10);
    EXPECT_FALSE(called);
    EXPECT_EQ(net.http.inFlight(), 0u);
}

}  // namespace
