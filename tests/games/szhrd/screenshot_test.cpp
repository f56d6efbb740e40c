// What a player sees of a 3 × 3 board, read off a real screenshot: the digit
// pictures drawn white on the tiles where their segments lie, the tile colour
// between them, and the empty cell showing the board's well.
#include "engine/runtime/locate.h"
#include "engine/store/settings_service.h"
#include "shell/ui/theme.h"
#include "tests/games/szhrd/support/szhrd_stage.h"
#include "tests/support/pixel_probe.h"

#include <gtest/gtest.h>

namespace szhrd_screenshot_test {

using engine::test::Rgba;
using engine::test::rgbaOf;

TEST(SzhrdScreenshotTest, TilesShowTheirDigitsAndTheEmptyCellShowsTheWell) {
    szhrd_test::SzhrdStage stage;
    auto& app = stage.app();
    app.world().system<engine::SettingsService>()->store().setString(
        "data3", szhrd_test::SaveOf(szhrd_test::BoardWithEmptyAt(3, 8)));
    stage.start(3);
    testing_support::TempDir dir;
    ASSERT_TRUE(app.screenshot(dir.path() / "board.png"));
    const engine::test::Picture shot(dir.path() / "board.png");
    ASSERT_TRUE(shot.valid());
    auto centre = [&](int p) {
        const auto at = engine::screenCenterOf(app.world(), app.program().runtime().viewport(),
                                               *app.world().find(stage.tilePath(p)));
        EXPECT_TRUE(at) << p;
        return at.value_or(engine::Vec2{0, 0});
    };
    const Rgba white{255, 255, 255, 255};
    const Rgba tile = rgbaOf(theme::gameColor(2));
    struct Case {
        int position;  // shows its own number
        Rgba atCentre;  // the middle segment lies on the centre of 2, 5 and 8, not of 1's sides or 7
    };
    for (const Case& c : {Case{2, white}, Case{5, white}, Case{9, white}, Case{7, tile}, Case{1, white}}) {
        EXPECT_TRUE(shot.at(centre(c.position)).near(c.atCentre, 40)) << "tile " << c.position << ": "
                                                                      << shot.at(centre(c.position));
    }
    // Off the middle, left of centre, a one's single stroke leaves the tile's colour.
    const engine::Vec2 one = centre(1);
    EXPECT_TRUE(shot.at(one + engine::Vec2{-20, 0}).near(tile, 40)) << shot.at(one + engine::Vec2{-20, 0});
    // The empty cell, hidden, between tiles 7 and 9.
    const engine::Vec2 empty = (centre(7) + centre(9)) * 0.5f;
    EXPECT_TRUE(shot.at(empty).near(rgbaOf(theme::surfaceAlt), 12)) << "the empty cell: " << shot.at(empty);
}

}  // namespace szhrd_screenshot_test
