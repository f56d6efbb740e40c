// The hub as a person sees it: rendered offscreen, its labels are drawn and
// the picture is not blank.
#include "shell/ui/theme.h"
#include "tests/support/pixel_probe.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Renders the hub offscreen and checks it in two ways: first the text commands of the last frame,
// then the pixels of a saved PNG. The commands tell which labels were sent to be drawn, while the
// picture shows that something other than background reached the output. Two frames are run before
// either is read.
TEST(HubScreenshotTest, LabelsAreDrawnAndThePictureIsNotBlank) {
    testing_support::TestApp app;
    app.frames(2);

    std::set<std::string> drawn;
    for (const auto& cmd : app.lastFrame().commands)
        if (cmd.kind == engine::DrawCommand::Kind::Text) drawn.insert(cmd.text);
    for (const char* label : {"女娲补天", "数值华容道", "异行谜盘", "摸黑校位", "翻 页:1/3", "逻辑谜题合集"})
        EXPECT_TRUE(drawn.count(label)) << label << " is not drawn";
    EXPECT_FALSE(drawn.count("黑白迭代")) << "page 2 is hidden";

    auto png = app.dataDir() / "hub.png";
    ASSERT_TRUE(app.screenshot(png));
    engine::test::Picture picture(png);
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.width(), 450);
    EXPECT_EQ(picture.height(), 800);
    auto background = engine::test::rgbaOf(theme::background);
    EXPECT_TRUE(picture.at(5, 5).near(background)) << "the corner shows the background";
    int differing = picture.countDifferent(0, 0, picture.width(), picture.height(), background);
    // A tenth of 450 x 800 = 360000 pixels, so more than 36000 must differ.
    EXPECT_GT(differing, picture.width() * picture.height() / 10) << "cards, text and buttons cover the hub";
    // The title's line box holds dark ink pixels.
    for (const auto& cmd : app.lastFrame().commands) {
        if (cmd.kind != engine::DrawCommand::Kind::Text || cmd.text != "逻辑谜题合集") continue;
        // The command's rectangle is used directly as picture pixels; the call takes two corners,
        // not a corner and a size.
        int ink = picture.countDifferent(int(cmd.rect.x), int(cmd.rect.y), int(cmd.rect.x + cmd.rect.w),
                                         int(cmd.rect.y + cmd.rect.h), background);
        EXPECT_GT(ink, 100);
    }
}

}  // namespace
