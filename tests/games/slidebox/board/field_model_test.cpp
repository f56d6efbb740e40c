// The field model: direction and angle conversion, colour equality, cells'
// materials, timed colour changes, teleport lights, and the pools built by
// the board's builders.
#include "board_fixture.h"
#include "games/slidebox/field/field_obj_helper.h"
#include "tests/support/log_capture.h"

namespace slidebox_board_test {
namespace {

using slidebox::ExtensionMethods;
using slidebox::FieldObjHelper;

// Angles run counter-clockwise from up, so left is 90 and right is 270. Numbers outside the four
// directions, here 7 and -1, give 0, the same angle as up.
TEST(FieldObjHelperTest, AnglesAndDirections) {
    struct AngleCase { int direction; float angle; };
    for (const AngleCase& c : {AngleCase{0, 270}, AngleCase{1, 90}, AngleCase{2, 0}, AngleCase{3, 180}, AngleCase{7, 0},
                               AngleCase{-1, 0}})
        EXPECT_EQ(FieldObjHelper::GetAngle(static_cast<Direction>(c.direction)), c.angle) << c.direction;

    // An angle that matches none of the four comes back as Right, as 45 does. The tolerance grows
    // with the value: 90.00001 is off by about a ten-millionth of 90 and matches, while 180.01 is
    // off by some 56 millionths of 180 and does not.
    struct DirectionCase { float angle; Direction expected; };
    const DirectionCase cases[] = {
        {0, Direction::Up},       {180, Direction::Down},       {270, Direction::Right},
        {90, Direction::Left},    {90.00001f, Direction::Left},  // within a millionth
        {359.9999f, Direction::Right},  // no wrap-around match with 0
        {45, Direction::Right},   {1e-7f, Direction::Right},      // near zero the tolerance is tiny
        {-90, Direction::Right},  {180.01f, Direction::Right},
    };
    for (const DirectionCase& c : cases)
        EXPECT_EQ(FieldObjHelper::GetDirection(c.angle), c.expected) << c.angle;
}

TEST(ExtensionMethodsTest, ColourComparisonsAndDeepChildSearch) {
    // The same pair goes through both comparisons: CompareRGB ignores the differing alpha,
    // ColorsEqual counts it.
    EXPECT_TRUE(ExtensionMethods::CompareRGB({1, 0, 0, 1}, {1, 0, 0, 0.3f}));
    EXPECT_FALSE(ExtensionMethods::ColorsEqual({1, 0, 0, 1}, {1, 0, 0, 0.3f}));
    EXPECT_FALSE(ExtensionMethods::CompareRGB({1, 0, 0, 1}, {1, 0.001f, 0, 1}));
    EXPECT_TRUE(ExtensionMethods::ColorsEqual({1, 0, 0, 1}, {1, 0.000001f, 0, 1}));
    EXPECT_EQ(ExtensionMethods::StrBold("12"), "<b>12</b>");

    engine::World world;
    engine::GameObject& root = world.createObject("Root");
    engine::GameObject& a = world.createObject("A", &root);
    // Two objects share the name: Root/A/A1/Target and the shallower Root/B/Target. A
    // breadth-first search from Root would return the second, so the expectation below tells the
    // two orders apart.
    engine::GameObject& deep = world.createObject("Target", &world.createObject("A1", &a));
    engine::GameObject& b = world.createObject("B", &root);
    engine::GameObject& direct = world.createObject("Target", &b);
    EXPECT_EQ(ExtensionMethods::FindDeepChild(root, "Target"), &deep);  // depth first, child order
    EXPECT_EQ(ExtensionMethods::FindDeepChild(b, "Target"), &direct);
    EXPECT_EQ(ExtensionMethods::FindDeepChild(root, "Nothing"), nullptr);
}

// GoogleTest builds a new fixture for each test, so no pools or levels carry over. The field,
// levels and audio pointers stay null until the test calls Start or Play.
class FieldModelTest : public ::testing::Test {
protected:
    BoardWorld board;
};

TEST_F(FieldModelTest, CellTypesSwitchMaterialsAndOtherValuesOnlyStore) {
    board.Play({". # ."});
    slidebox::Cell& cell = *board.field->ActiveCells()[0];
    EXPECT_EQ(cell.AssignedMaterial(), board.fieldSettings.emptyCellMat.get());
    cell.SetType(slidebox::CellType::Blocked);
    EXPECT_EQ(cell.MeshRen()->color(), board.fieldSettings.blockedCellMat->color);
    // 2 is neither Empty nor Blocked: the cell stores it but keeps the material of its last known
    // type.
    cell.SetType(static_cast<slidebox::CellType>(2));
    EXPECT_EQ(static_cast<int>(cell.CurrCellType()), 2);
    EXPECT_EQ(cell.AssignedMaterial(), board.fieldSettings.blockedCellMat.get());
    EXPECT_EQ(board.field->ActiveCells()[1]->CurrCellType(), slidebox::CellType::Blocked);
}

// No level is needed here: the async processor that runs the routines is made in the BoardWorld
// constructor, so neither Start nor Play is called.
TEST_F(FieldModelTest, ColourRoutineLandsOnItsEndAndZeroDurationChangesNothing) {
    auto& sprite = board.world.createObject("Sprite").addComponent<engine::SpriteRenderer>();
    sprite.setColor({0, 0, 0, 1});
    // With a duration of 0 the sprite keeps its old colour instead of jumping to the target.
    board.async->startRoutine(slidebox::Tools::ChangeColor(sprite, {1, 1, 1, 0.5f}, 0));
    board.frames(2);
    EXPECT_EQ(sprite.color(), (engine::Color{0, 0, 0, 1}));

    // A quarter of a second is 8 frames of 1/32, so each frame moves red by 1/8. The step taken at
    // the start gives 0.125, and three more frames bring it to about 0.5, hence the bounds of 0.4
    // and 0.6.
    board.async->startRoutine(slidebox::Tools::ChangeColor(sprite, {1, 0.5f, 0, 0}, 0.25f));
    EXPECT_FLOAT_EQ(sprite.color().r, 0.125f);  // the first step runs as it starts
    board.frames(3);
    EXPECT_GT(sprite.color().r, 0.4f);
    EXPECT_LT(sprite.color().r, 0.6f);
    // Four frames would finish the change; the extra ones show that the colour stops exactly on
    // its target and that the routine is gone from the processor.
    board.frames(8);
    EXPECT_EQ(sprite.color(), (engine::Color{1, 0.5f, 0, 0}));
    EXPECT_EQ(board.async->runningRoutines(), 0u);

    // A target destroyed while the routine runs ends it quietly.
    board.async->startRoutine(slidebox::Tools::ChangeColor(sprite, {0, 0, 0, 1}, 1));
    board.world.destroy(sprite.gameObject());
    board.frames(3);
    EXPECT_EQ(board.async->runningRoutines(), 0u);
}

TEST_F(FieldModelTest, TeleportLightCirclesTheRingAndATeleportWithoutLightsDoesNothing) {
    board.Play({"T1 . T1"});
    slidebox::Teleport& teleport = *board.field->Teleports()[0];
    slidebox::TeleportBehaviour& behaviour = *teleport.Behaviour();
    ASSERT_EQ(behaviour.animSprites.size(), 8u);
    EXPECT_EQ(teleport.Color(), kTeleport1);
    // Gives the index of the lit sprite only when exactly one shows the pressed colour; none or
    // several give -1, which the ASSERT below turns into a failure.
    auto lit = [&] {
        int index = -1, count = 0;
        for (std::size_t i = 0; i < behaviour.animSprites.size(); ++i)
            if (behaviour.animSprites[i]->color() == kTeleportPressed1) index = static_cast<int>(i), ++count;
        return count == 1 ? index : -1;
    };
    const int first = lit();
    ASSERT_GE(first, 0);
    // The division is cut to whole frames and one is added, so the run just passes one flash
    // interval. A flash time of 0.1, for example, would give int(3.2) + 1 = 4 frames.
    board.frames(static_cast<int>(behaviour.flashTime / BoardWorld::kFrame) + 1);
    // The remainder lets the light pass from sprite 7 back to sprite 0.
    EXPECT_EQ(lit(), (first + 1) % 8);

    // No "Anims" children: nothing to light, the flashing routine ends at once.
    engine::GameObject& bare =
        slidebox::Tools::SpawnObj(board.fieldSettings.teleportBuilder, "Teleport9", board.world.createObject("Spare"));
    bare.find("Anims")->setName("Unused");  // before it wakes
    bare.setActive(true);
    board.frames(2);
    auto* bareBehaviour = bare.getComponent<slidebox::TeleportBehaviour>();
    EXPECT_TRUE(bareBehaviour->animSprites.empty());
    EXPECT_EQ(bareBehaviour->runningRoutines(), 0u);
}

TEST_F(FieldModelTest, PoolsAreNamedInactiveObjectsUnderTheirHolders) {
    // The sizes follow the field order of PoolSizes: 4 cells, 2 squares, 1 direction changer, 2
    // stars, 2 teleports and 1 colour changer. No level is loaded, so the objects are seen as the
    // pools build them.
    board.Start({4, 2, 1, 2, 2, 1});
    const auto& squares = board.field->Squares();
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[1]->Name(), "Square1");
    EXPECT_EQ(squares[1]->Trans()->parent()->name(), "SquaresHolder");
    EXPECT_EQ(squares[1]->Trans()->parent()->parent()->name(), "GameField");
    EXPECT_FALSE(squares[1]->IsActive());
    // A square that has not been placed yet already points at the first pool cell, not at null.
    EXPECT_EQ(squares[0]->CellUnder, board.field->Cells()[0]);
    EXPECT_NE(squares[0]->Trans()->findChild("Direction"), nullptr);
    EXPECT_NE(squares[0]->Trans()->getComponent<slidebox::SquareCollisionDetector>(), nullptr);
    EXPECT_EQ(board.field->Teleports()[1]->Name(), "Teleport1");
    EXPECT_NEAR(board.field->CellsDistance(), 1.2f, 1e-6);
    // Lookups by type never hand out cells.
    EXPECT_EQ(board.field->GetFieldObj(slidebox::FieldObjectTypes::Cell), nullptr);
    EXPECT_EQ(board.field->DefineFieldObj(board.field->Cells()[0]->Trans(), slidebox::FieldObjectTypes::Cell), nullptr);
    // Both squares are still unused, and the first in pool order is handed out.
    EXPECT_EQ(board.field->GetFieldObj(slidebox::FieldObjectTypes::PushedSquare), squares[0]);
}

TEST_F(FieldModelTest, SolvedSoundFollowsTheSoundSwitch) {
    testing_support::LogCapture log;
    // Play is needed although no square moves, because Start creates the audio player.
    board.Play({"R> r"});
    auto* audio = board.world.system<engine::Audio>();
    for (int on : {1, 0}) {
        board.store.setInt("IsSoundOn", on);
        board.audio->PlayOneShot(board.levelSettings.auLvlComplete);
        ASSERT_FALSE(audio->plays().empty());
        // With the switch off the clip is still played, at volume 0, so a new entry appears either
        // way. Were it skipped, back() would still be the first play at 0.8 and the check would
        // fail.
        EXPECT_FLOAT_EQ(audio->plays().back().volume, on ? 0.8f : 0.0f) << "sound on: " << on;
    }
    const std::size_t played = audio->plays().size();
    // Settings without a clip leave a log message and add no play.
    board.audio->PlayOneShot({});
    EXPECT_TRUE(log.contains("Clip is null"));
    EXPECT_EQ(audio->plays().size(), played);
}

}  // namespace
}  // namespace slidebox_board_test
