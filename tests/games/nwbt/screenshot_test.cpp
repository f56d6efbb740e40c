// What a player sees, read off a real screenshot: the holes grey, the stars
// of the board's tiles where their patterns have them, and on the cube's
// faces turned to the viewer a star exactly where the face's pattern has one.
#include "engine/render/camera.h"
#include "engine/runtime/locate.h"
#include "engine/ui/rect_transform.h"
#include "games/nwbt/cube_controy.h"
#include "shell/ui/theme.h"
#include "tests/games/nwbt/support/nwbt_stage.h"
#include "tests/support/pixel_probe.h"

#include <gtest/gtest.h>

namespace nwbt_screenshot_test {

using engine::test::Rgba;
using engine::test::rgbaOf;

TEST(NwbtScreenshotTest, HolesAreGreyAndStarsShowWhereThePatternsHaveThem) {
    nwbt_test::NwbtStage stage;
    auto& app = stage.app();
    stage.choose("DifficultyBtn");
    app.frames(1);
    testing_support::TempDir dir;
    ASSERT_TRUE(app.screenshot(dir.path() / "board.png"));
    const engine::test::Picture shot(dir.path() / "board.png");
    ASSERT_TRUE(shot.valid());
    const Rgba star = rgbaOf(theme::accent);
    auto onScreen = [&](const engine::GameObject& o) {
        const auto at = engine::screenCenterOf(app.world(), app.program().runtime().viewport(), o);
        EXPECT_TRUE(at) << o.path();
        return at.value_or(engine::Vec2{0, 0});
    };

    // The hint ring is drawn over the first hole; the second one shows its grey.
    engine::GameObject& hole = *stage.map().HoleTile(stage.holes()[1]);
    EXPECT_TRUE(shot.at(onScreen(hole)).near(rgbaOf(stage.map().FzMaterial), 12)) << shot.at(onScreen(hole));

    // A decoy tile: a star at every marker its pattern has, none elsewhere.
    engine::GameObject& decoy = *app.world().find("Canvas/Board/MapPanel/Row5/Tile5");
    const auto& pattern = *stage.data().StageData.shows.at(stage.data().StageData.maps[5][5]);
    // Hidden markers have no place on screen of their own: map their place in
    // the tile through the tile's on-screen size.
    const engine::Vec2 centre = onScreen(decoy);
    const auto rect = engine::uiScreenRect(app.world(), app.program().runtime().viewport(), decoy);
    ASSERT_TRUE(rect);
    const float scale = rect->w / decoy.getComponent<engine::RectTransform>()->size().x;
    for (int k = 0; k < 9; ++k) {
        const engine::Vec3 local = decoy.child(static_cast<std::size_t>(k)).localPosition();
        const Rgba seen = shot.at(centre + engine::Vec2{local.x * scale, -local.y * scale});
        EXPECT_EQ(seen.near(star, 40), pattern[k] == 1) << "marker " << k << ": " << seen;
    }

    // The cube's faces that look towards the viewer.
    engine::Camera& camera = *engine::Camera::main(app.world());
    engine::GameObject& form = *NWBT::CubeControy::nInstace->CubeForm;
    int facing = 0;
    for (int f = 1; f <= 6; ++f) {
        engine::GameObject& face = form.child(static_cast<std::size_t>(f - 1));
        const engine::Vec3 out = (face.position() - form.position()).normalized();
        if (out.z > -0.4f) continue;  // turned away, or seen too slantwise to read
        ++facing;
        const auto& cells = *stage.data().StageData.cubes.at(f);
        for (int k = 0; k < 9; ++k) {
            const engine::Vec3 p = camera.worldToScreenPoint(face.child(static_cast<std::size_t>(k)).position());
            const Rgba seen = shot.at(engine::Vec2{p.x, p.y});
            EXPECT_EQ(seen.near(star, 40), cells[k] == 1) << "face " << f << " marker " << k << ": " << seen;
        }
    }
    EXPECT_GE(facing, 1);
}

}  // namespace nwbt_screenshot_test
