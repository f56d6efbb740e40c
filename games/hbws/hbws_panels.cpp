/*
 * Builds the game's screen and wires its buttons to GameControl. BuildStage and BuildHintPanel
 * fill GameControl's references to the texts and the click panel's builder, while the hint panel,
 * pass panel and chooser are only returned: the caller has to put their objects in tsPanel,
 * gameOver and LevelPanel. game.blockView must be set before BuildStage, which copies it for the
 * drag surface. BuildTool adds the level editor, with a starter block and its own strip.
 */
#include "games/hbws/hbws_panels.h"

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "games/hbws/block_builder.h"
#include "games/hbws/block_turn.h"
#include "games/hbws/creat_panel.h"
#include "games/hbws/cube_item.h"
#include "games/hbws/game_control.h"
#include "games/hbws/l_control.h"
#include "games/hbws/level_art.h"
#include "games/hbws/level_control.h"
#include "games/hbws/map_cub_control.h"
#include "games/hbws/map_star.h"
#include "games/hbws/rules.h"
#include "games/hbws/test.h"
#include "games/hbws/xs_control.h"
#include "shell/play/game_frame.h"
#include "shell/play/member_action.h"
#include "shell/play/pass_panel.h"
#include "shell/ui/widgets.h"

#include <string>

namespace hbws {

using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace detail_panels {

// The origin is the screen's centre with y up, so x runs from -360 to 360 and y from -640 to 640.
constexpr float kScreenW = 720, kScreenH = 1280;
// The column's centre; its 180 wide buttons reach from 175 to 355, just inside the right edge at
// 360.
constexpr float kColumnX = 265;
constexpr float kButtonPitch = 160;  // where the buttons start; xsControl lays them out per block
constexpr float kColumnTop = 384;  // level with the 3D view's top
constexpr float kColumnBottom = -565;  // just above the hint strip
// With the side below, the click area covers x from -360 to 160 and y from -555 to -35, which
// leaves 15 clear to the layer column.
constexpr Vec2 kClickCentre{-100, -295};
constexpr float kClickSide = 520;

// The screen around the 3D view, in the page colour: the camera's backdrop
// shows only through the view.
void frameAroundView(GameObject& stage) {
    const float left = kViewCentre.x - kViewSize.x / 2, right = kViewCentre.x + kViewSize.x / 2;
    const float bottom = kViewCentre.y - kViewSize.y / 2, top = kViewCentre.y + kViewSize.y / 2;
    const float sl = -kScreenW / 2, sr = kScreenW / 2, sb = -kScreenH / 2, st = kScreenH / 2;
    GameObject& frame = widgets::fill(stage, "Frame");
    auto band = [&](const char* name, float x0, float y0, float x1, float y1) {
        widgets::rect(frame, name, {(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0, y1 - y0}, theme::background)
            .raycastTarget = false;
    };
    // Top and bottom span the whole width and the sides only the view's height, so the four bands
    // meet without overlapping.
    band("Top", sl, top, sr, st);
    band("Bottom", sl, sb, sr, bottom);
    band("Left", sl, bottom, left, top);
    band("Right", right, bottom, sr, top);
}

// Over the 3D view, a surface that takes drags and turns the block.
void dragSurface(GameObject& stage, GameControl& game) {
    // Alpha 0 lets the 3D view show through; unlike the bands, this rect does not turn its
    // raycasts off, since the drags have to land on it.
    auto& surface = widgets::rect(stage, "View", kViewCentre, kViewSize, engine::Color{1, 1, 1, 0});
    // The reference is copied now, so a blockView set later would not reach BlockTurn, and drags
    // would do nothing.
    surface.gameObject().addComponent<BlockTurn>().view = game.blockView;
}

// One layer button of the column: its panel, label "Text" and map holder
// "CubeShow"; xsControl sizes and places them for each block.
LControl& layerButton(GameObject& column, int index) {
    // Worked out on the stage, then moved into the column's own space below: index 0 gives 304 and
    // lands at -80, index 1 gives 144 and lands at -240.
    const float y = kColumnTop - kButtonPitch / 2 - kButtonPitch * static_cast<float>(index);
    auto& face = widgets::panel(column, "LayerBtn" + std::to_string(index), {0, y - kColumnTop}, {180, 150},
                                theme::surface, theme::smallRadius);
    GameObject& o = face.gameObject();
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic.reset(&face);
    auto& layer = o.addComponent<LControl>();
    layer.label.reset(&widgets::label(o, "Text", "", {0, 54}, {170, 36}, theme::captionSize, theme::ink, true));
    layer.cubeShow.reset(&widgets::node(o, "CubeShow", {0, -16}, {0, 0}));
    button.onClick.add(play::MemberAction(layer, &LControl::cClick));
    o.setActive(false);
    return layer;
}

// A white cube under `row`, its CubeItem filled in by the tool's naming step.
GameObject& whiteCube(GameObject& row) { return BuildCube(row, LevelCube{}); }

}  // namespace detail_panels

GameObject& BuildStage(GameObject& canvas, GameControl& game, play::HubExit& exit) {
    GameObject& stage = widgets::fill(canvas, "StagePanel");
    detail_panels::frameAroundView(stage);
    detail_panels::dragSurface(stage, game);
    GameObject& bar = play::BuildTitleBar(stage, "关卡: ", exit);
    // Relies on BuildTitleBar making a child "Title" with a Text; LoadLevel later rewrites the
    // whole text, prefix included.
    game.levelTxt.reset(bar.findChild("Title")->getComponent<engine::Text>());
    auto& rules = widgets::label(stage, "Rules", "点一格,该方块和上下左右前后的方块黑白互换,全变白就过关",
                                 {0, 478}, {700, 32}, theme::captionSize, theme::inkMuted);
    rules.wrap = false;
    rules.minFontSize = 18;

    GameObject& controls = widgets::node(stage, "Bar", {0, 426}, {720, 72});
    auto& time = widgets::panel(controls, "Time", {-205, 0}, {270, 68}, theme::surface, 34);
    widgets::label(time.gameObject(), "Caption", "用时", {-80, 0}, {80, 60}, theme::captionSize, theme::inkMuted);
    auto& timeText =
        widgets::label(time.gameObject(), "Text", "0秒", {30, 0}, {170, 60}, theme::bodySize, theme::ink, true);
    timeText.wrap = false;
    timeText.minFontSize = 18;
    // LoadLevel gives this label to the timer and xybClick to the penalty, and GameOver copies its
    // text to the pass panel.
    game.timeTxt.reset(&timeText);
    widgets::button(controls, "TSBtn", "提示", {75, 0}, {170, 70}, ButtonKind::Accent,
                    play::MemberAction(game, &GameControl::TSBtn));
    widgets::button(controls, "LevelBtn", "选关", {260, 0}, {170, 70}, ButtonKind::Primary,
                    play::MemberAction(game, &GameControl::LevelHandle));

    // The layer column: xsControl over its buttons, the top one first.
    GameObject& column = widgets::node(stage, "LayerColumn", {detail_panels::kColumnX, detail_panels::kColumnTop}, {180, 0});
    auto& layers = column.addComponent<xsControl>();
    // From 384 down to -565 makes 949. Five buttons at the starting pitch take 800 and six would
    // take 960, so a high block depends on xsControl's own layout.
    layers.columnHeight = detail_panels::kColumnTop - detail_panels::kColumnBottom;
    for (int i = 0; i < kMaxLayers; ++i) layers.btnList.emplace_back(&detail_panels::layerButton(column, i));

    auto& area = widgets::panel(stage, "ClickArea", detail_panels::kClickCentre,
                                {detail_panels::kClickSide, detail_panels::kClickSide}, theme::surfaceAlt);
    // A node of its own, because CreatPanel replaces the grid under it while the caption stays. It
    // sits 16 low to make room for that caption.
    GameObject& panel = widgets::node(area.gameObject(), "Panel", {0, -16},
                                      {detail_panels::kClickSide, detail_panels::kClickSide});
    auto& builder = panel.addComponent<CreatPanel>();
    // This gives 456. Five cells at the default pitch of 81 take 405 and fit; six would take 486
    // and are built smaller. Centred 16 low, a grid of full size ends 14 under the caption.
    builder.fitSide = detail_panels::kClickSide - 64;
    game.clickPanel.reset(&builder);
    game.layerTxt.reset(&widgets::label(area.gameObject(), "Layer", "", {0, detail_panels::kClickSide / 2 - 16},
                                        {300, 36}, theme::captionSize, theme::inkMuted, true));
    return stage;
}

GameObject& BuildHintPanel(GameObject& canvas, GameControl& game) {
    GameObject& hint = widgets::panel(canvas, "TSPanel", {0, -604}, {704, 68}, theme::surface, theme::smallRadius)
                           .gameObject();
    auto& text = widgets::label(hint, "Text", "", {-105, 0}, {470, 60}, theme::captionSize, theme::ink, true);
    text.wrap = false;
    text.minFontSize = 16;
    game.tsTxt.reset(&text);
    widgets::button(hint, "XybBtn", "下一步", {250, 0}, {180, 58}, ButtonKind::Primary,
                    play::MemberAction(game, &GameControl::xybClick));
    // Starts hidden; OnHintGranted shows it and GameOver hides it, both through game.tsPanel.
    hint.setActive(false);
    return hint;
}

play::PassPanel& BuildPassPanel(GameObject& canvas, GameControl& game) {
    // Home on the panel itself: the stage's home lies under its dim, and
    // after the last level there is no next one to go on to.
    play::PassPanelTexts texts;
    texts.home = "主页";
    // GameControl looks for the PassPanel on the gameOver object itself, so that reference must
    // name the object carrying this component.
    play::PassPanel& over = play::BuildPassPanel(canvas, "GameOver", texts);
    over.onNext = play::MemberAction(game, &GameControl::NextLevel);
    over.onReplay = play::MemberAction(game, &GameControl::ReLevel);
    over.onHome = play::MemberAction(game, &GameControl::HomeClick);
    return over;
}

LevelControl& BuildChooser(GameObject& canvas) {
    GameObject& root = widgets::fill(canvas, "LevelPanel");
    root.addComponent<engine::Image>().setColor(theme::background);  // takes the taps meant for the stage
    auto& chooser = root.addComponent<LevelControl>();
    chooser.PassImage = PassedLevelImage();
    chooser.NpassImage = OpenLevelImage();
    chooser.LockImage = LockedLevelImage();
    widgets::label(root, "Title", "选择关卡", {0, 550}, {480, 90}, theme::titleSize, theme::ink, true);
    // The close handler runs after this function has returned, so it captures a Ref by value and
    // checks it.
    engine::Ref<GameObject> rootRef(root);
    // The button is 120 wide, so the 60 puts its left edge exactly theme::margin from the screen's
    // edge at -360.
    widgets::button(root, "CloseBtn", "返回", {-360 + theme::margin + 60, 550}, {120, 72}, ButtonKind::Secondary,
                    [rootRef] {
                        if (GameObject* r = rootRef.get()) r->setActive(false);
                    });
    engine::ScrollRect& scroll = widgets::scrollList(root, "Scroll", {0, -70}, {680, 1040}, 0);
    chooser.scroll.reset(&scroll);
    chooser.MapPanel.reset(&scroll.content->gameObject());
    root.setActive(false);
    return chooser;
}

// The editors' number entries take digits only.
constexpr auto kDigits = engine::InputField::ContentType::IntegerNumber;

MapCubControl& BuildTool(GameObject& canvas, GameObject& logic, GameObject& blockParent) {
    // The block as the tool starts it: a root, its first layer, its first
    // row with one cube; inactive until the tool has built the rest.
    GameObject& root = blockParent.world().createObject("CubeMap", &blockParent);
    root.setActive(false);
    root.addComponent<MapStar>();
    GameObject& layer = blockParent.world().createObject("0", &root);
    GameObject& row = blockParent.world().createObject("0", &layer);
    detail_panels::whiteCube(row);

    GameObject& strip = widgets::panel(canvas, "ToolPanel", {0, -604}, {704, 68}, theme::surface, theme::smallRadius)
                            .gameObject();
    engine::InputField& number = widgets::entry(strip, "LevelInput", "关卡号", {-262, 0}, {160, 56}, 4, kDigits, theme::captionSize);
    auto& tool = logic.addComponent<MapCubControl>();
    tool.mapParent.reset(&root);
    tool.x.reset(&layer);
    tool.z.reset(&row);
    // Passed as a function, so the tool can make further cubes just as the first one was made
    // above.
    tool.cube = detail_panels::whiteCube;
    // GameControl::start tests this flag, so the tool has to be built before the game starts, or
    // the stored level is loaded.
    tool.isCreate = true;
    tool.levelNumber.reset(&number);
    auto& loader = strip.addComponent<test>();
    // Loader and tool share one entry, so a single number serves both loading and saving.
    loader.levelNumber.reset(&number);
    widgets::button(strip, "LoadBtn", "载入", {-115, 0}, {116, 56}, ButtonKind::Secondary,
                    play::MemberAction(loader, &test::loadClick));
    widgets::button(strip, "SaveBtn", "保存", {10, 0}, {116, 56}, ButtonKind::Accent,
                    play::MemberAction(tool, &MapCubControl::SaveClick));
    // The tapped cells are the answer because a flip undoes itself: from an all-white block,
    // tapping the same cells again, in any order, brings back all white.
    auto& status = widgets::label(strip, "Status", "点击格子出题,点过的格子就是答案", {215, 0}, {260, 56},
                                  theme::captionSize, theme::inkMuted);
    status.wrap = false;
    status.minFontSize = 12;
    tool.statusText.reset(&status);
    return tool;
}

}  // namespace hbws
