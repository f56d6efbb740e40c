// The rank lines on the hub: one under each card's blurb, drawn in the card.
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>

namespace {

TEST(RankLinesLayoutTest, EachVisibleCardDrawsItsLineUnderTheBlurb) {
    testing_support::TestApp app([](ProgramOptions& o) { o.server = o.geo = "http://127.0.0.1:9"; });
    app.frames(2);
    // Blurbs are keyed by their text, so if a text is drawn twice the later box replaces the
    // earlier one.
    std::map<std::string, engine::Rect> blurbs;  // blurb text -> its box
    std::vector<engine::Rect> lines;
    for (const auto& cmd : app.lastFrame().commands) {
        if (cmd.kind != engine::DrawCommand::Kind::Text) continue;
        if (cmd.text == "暂无排名") lines.push_back(cmd.rect);
        else blurbs[cmd.text] = cmd.rect;
    }
    ASSERT_EQ(lines.size(), 4u) << "page 1 shows four games";
    for (const char* blurb : {"补全立方体的展开图", "滑动数字，复原顺序", "推动数字块到目标", "滑动行列，归齐颜色"}) {
        ASSERT_TRUE(blurbs.count(blurb)) << blurb;
        const engine::Rect& b = blurbs[blurb];
        int under = 0;
        for (const engine::Rect& l : lines) {
            // Centres are compared, not left edges, because the two texts differ in width; a
            // difference under 2 units passes.
            const bool sameColumn = std::abs((l.x + l.w / 2) - (b.x + b.w / 2)) < 2;
            // The gap must be smaller than the blurb is high. For a blurb at y 100 with height 20,
            // the line's top may lie from 120 up to, but not including, 140, which shuts out the
            // line of a card further down.
            const bool below = l.y >= b.y + b.h && l.y - (b.y + b.h) < b.h;
            under += sameColumn && below;
        }
        EXPECT_EQ(under, 1) << "one rank line right under " << blurb;
    }
}

}  // namespace
