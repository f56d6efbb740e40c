// A tile shows its number with the digit pictures of "IMGS": 7 on "one"
// alone, 10 and 63 on "two" with the tens on "two/two" and the units on
// "two/one"; the empty cell is hidden.
#include "tests/games/szhrd/support/szhrd_stage.h"

#include "engine/store/settings_service.h"
#include "engine/ui/graphic.h"

#include <gtest/gtest.h>

namespace szhrd_digits_test {

using szhrd_test::SzhrdStage;

TEST(SzhrdDigitsTest, NumbersShowOnTheirDigitChildren) {
    SzhrdStage stage;
    auto& world = stage.app().world();
    // Positions 7, 10 and 63 keep their own numbers; 56 is the empty cell.
    world.system<engine::SettingsService>()->store().setString("data8",
                                                               szhrd_test::SaveOf(szhrd_test::BoardWithEmptyAt(8, 56)));
    stage.start(8);
    auto digit = [&](int d) { return world.find("Canvas/Game/IMGS/" + std::to_string(d))->getComponent<engine::Image>()->picture; };
    auto picture = [&](int p, const std::string& child) {
        return world.find(stage.tilePath(p) + "/" + child)->getComponent<engine::Image>()->picture;
    };
    for (int d = 0; d <= 9; ++d) ASSERT_NE(digit(d), nullptr) << d;
    EXPECT_NE(digit(1), digit(7));

    struct Case {
        int position;
        int tens, units;  // tens −1: one digit
    };
    for (const Case& c : {Case{7, -1, 7}, Case{10, 1, 0}, Case{63, 6, 3}}) {
        SCOPED_TRACE(c.position);
        const bool two = c.tens >= 0;
        EXPECT_EQ(stage.app().active(stage.tilePath(c.position) + "/one"), !two);
        EXPECT_EQ(stage.app().active(stage.tilePath(c.position) + "/two"), two);
        if (two) {
            EXPECT_EQ(picture(c.position, "two/two"), digit(c.tens));
            EXPECT_EQ(picture(c.position, "two/one"), digit(c.units));
        } else {
            EXPECT_EQ(picture(c.position, "one"), digit(c.units));
        }
    }
    EXPECT_FALSE(stage.app().active(stage.tilePath(56)));
}

}  // namespace szhrd_digits_test
