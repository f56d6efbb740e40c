/*
 * Builds the game's canvas panels and its two 3D cubes, and hands references to the parts to the
 * components passed in. Board and candidate tiles come from one helper, tileRows, and the buttons
 * call BtnScript through MemberAction. Both cubes come from BuildCubeModel, with their canvas
 * places turned into world units by toWorld. Object names and the order of children matter,
 * because other code reaches tiles and faces by their place among the children and some texts by
 * name.
 */
#include "games/nwbt/nwbt_panels.h"

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_box.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/nwbt/btn_script.h"
#include "games/nwbt/cube_controy.h"
#include "games/nwbt/cube_model.h"
#include "games/nwbt/map_control.h"
#include "games/nwbt/opt_control.h"
#include "games/nwbt/tile.h"
#include "games/nwbt/ts_panel.h"
#include "games/nwbt/zk_controy.h"
#include "shell/feedback/ts_anima.h"
#include "shell/play/member_action.h"
#include "shell/play/pass_panel.h"
#include "shell/ui/widgets.h"

namespace NWBT {

using engine::GameObject;
using engine::Vec2;
using play::MemberAction;
using widgets::ButtonKind;

namespace detail_panels {

constexpr float kBoardY = -95;       // the board's centre
constexpr float kBoardTile = 66, kBoardGap = 6;
// Two rows take 2 * 68 + 14 = 150 units, from -319 down to -469, which stays clear of the control
// buttons, whose tops are at -498. A third row would reach -503, so more than twelve candidates
// need a new layout.
constexpr float kOptionsY = -394;    // between the two candidate rows
constexpr float kOptionTile = 62, kOptionGap = 6;
constexpr int kOptionsPerRow = 6;
constexpr float kControlsY = -540;
constexpr float kTopBarY = 418;
constexpr Vec2 kCubeAt{-160, 268};   // the puzzle's cube, canvas units
constexpr float kCubeSide = 150;
constexpr Vec2 kDemoAt{200, 290};    // the demonstration cube
constexpr float kDemoSide = 60;
constexpr float kDemoButtonsY = 170;

const engine::Color kSelected = engine::Color::rgb(0xBFE6E0);
const engine::Color kBlank = engine::Color::rgb(0xC4C4C4);

engine::Text& captioned(GameObject& parent, const std::string& name, const std::string& caption, Vec2 pos,
                        Vec2 size) {
    // The value, not the box, is what the caller gets back; it lies at "<name>/Text". Its field
    // ends 20 short of the right edge whatever the width: in a box 330 wide it runs from -45 to
    // 145.
    auto& box = widgets::panel(parent, name, pos, size, theme::surface, size.y / 2);
    widgets::label(box.gameObject(), "Caption", caption, {-size.x / 2 + 70, 0}, {110, size.y - 12}, theme::bodySize,
                   theme::inkMuted);
    auto& text = widgets::label(box.gameObject(), "Text", "", {50, 0}, {size.x - 140, size.y - 12}, theme::bodySize,
                                theme::ink, true);
    // A long value has to stay on its one line, with 18 as the smallest font size allowed.
    text.wrap = false;
    text.minFontSize = 18;
    return text;
}

// rows × cols tiles under `panel` as rows "Row<r>" of tiles "Tile<c>", centred.
void tileRows(GameObject& panel, int rows, int cols, float tile, float gap, int starSide) {
    const float pitch = tile + gap;
    for (int r = 0; r < rows; ++r) {
        // Row 0 is the top one, since y grows upward: three rows with a pitch of 72 lie at 72, 0
        // and -72. MapControl and OptControl walk the children in order, so creating them top to
        // bottom and left to right is what makes grid cells and candidates land in reading order.
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(r)) * pitch;
        GameObject& row = widgets::node(panel, "Row" + std::to_string(r), {0, y}, {pitch * cols, tile});
        for (int c = 0; c < cols; ++c) {
            // Four columns with a pitch of 72 lie at -108, -36, 36 and 108, so the row is centred
            // for even and odd counts alike.
            const float x = (static_cast<float>(c) - static_cast<float>(cols - 1) / 2) * pitch;
            BuildTile(row, "Tile" + std::to_string(c), {x, 0}, tile, starSide);
        }
    }
}

// For example, the puzzle's cube at (-160, 268) on the canvas stands at (-1.25, 2.09375) in the
// world.
engine::Vec3 toWorld(Vec2 canvas) { return {canvas.x / kCanvasPerWorld, canvas.y / kCanvasPerWorld, 0}; }

}  // namespace detail_panels

void BuildTopBar(GameObject& canvas, BtnScript& buttons) {
    using namespace detail_panels;
    GameObject& bar = widgets::node(canvas, "TopBar", {0, kTopBarY}, {720, 80});
    buttons.timeTxt.reset(&captioned(bar, "Time", "用时", {-150, 0}, {330, 68}));
    buttons.timeTxt->text = "0秒";
    GameObject& progress = widgets::panel(bar, "TZPanel", {200, 0}, {240, 68}, theme::surface, 34).gameObject();
    widgets::label(progress, "Caption", "挑战", {-60, 0}, {100, 56}, theme::bodySize, theme::inkMuted);
    GameObject& line = widgets::node(progress, "ProgressText", {40, 0}, {120, 56});
    // A literal that agrees with the starting values of dicFieldNumber and xyFieldNumber; it does
    // not follow them when they change.
    widgets::label(line, "Text", "1/3", {0, 0}, {120, 56}, theme::bodySize, theme::primaryDark, true);
    // Hidden here, with the reference kept in tzPanel so that BtnScript can still reach it.
    progress.setActive(false);
    buttons.tzPanel.reset(&progress);
}

void BuildBoard(GameObject& canvas, MapControl& map, int rows, int cols, int starSide) {
    using namespace detail_panels;
    const float pitch = kBoardTile + kBoardGap;
    GameObject& board = widgets::panel(canvas, "Board", {0, kBoardY}, {pitch * cols + 18, pitch * rows + 18},
                                       theme::surfaceAlt, theme::smallRadius)
                            .gameObject();
    // The tiles hang under a node of their own, so InitMap can shift them to centre a smaller grid
    // while the board's background stays in place.
    GameObject& panel = widgets::node(board, "MapPanel", {0, 0}, {pitch * cols, pitch * rows});
    tileRows(panel, rows, cols, kBoardTile, kBoardGap, starSide);
    map.MapPanel.reset(&panel);
    // This must be the pitch tileRows laid the tiles with, because InitMap computes its centring
    // shift from it.
    map.tilePitch = pitch;
    // The tiles get these colours when InitMap and OnGridClick run, so the fields must be filled
    // before the first puzzle is laid.
    map.MrMaterial = theme::surface;
    map.XzMaterial = kSelected;
    map.FzMaterial = kBlank;
}

void BuildOptions(GameObject& canvas, OptControl& opts, int count, int starSide) {
    using namespace detail_panels;
    // Rounded up to whole rows: six candidates need (6 + 5) / 6 = 1 row, eight need 13 / 6 = 2.
    // The last row is built in full, and ShowOpt hides the tiles it has no candidate for.
    const int rows = (count + kOptionsPerRow - 1) / kOptionsPerRow;
    const float pitch = kOptionTile + kOptionGap;
    GameObject& area = widgets::node(canvas, "Options", {0, kOptionsY}, {720, pitch * rows});
    GameObject& panel = widgets::panel(area, "OptPanel", {0, 0}, {pitch * kOptionsPerRow + 18, pitch * rows + 14},
                                       theme::surface, theme::smallRadius)
                            .gameObject();
    tileRows(panel, rows, kOptionsPerRow, kOptionTile, kOptionGap, starSide);
    // The panel stays hidden until a hole is selected and ShowOpt switches it on.
    panel.setActive(false);
    opts.OptPanel.reset(&panel);
    opts.MrMaterial = theme::surfaceAlt;
    opts.XzMaterial = kSelected;
}

void BuildControls(GameObject& canvas, BtnScript& buttons) {
    using namespace detail_panels;
    GameObject& row = widgets::node(canvas, "Controls", {0, kControlsY}, {720, 90});
    const Vec2 size{190, 84};
    auto& play = widgets::button(row, "PlayBtn", "换一题", {-215, 0}, size, ButtonKind::Secondary,
                                 MemberAction(buttons, &BtnScript::PlayGame));
    // The one button of this row that BtnScript gets a reference to; the other two only call into
    // it.
    buttons.playButton.reset(&play.gameObject());
    widgets::button(row, "SRBtn", "填入", {0, 0}, size, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::SRClick));
    widgets::button(row, "TJBtn", "提交", {215, 0}, size, ButtonKind::Primary,
                    MemberAction(buttons, &BtnScript::TJClick));
}

void BuildDemoButtons(GameObject& canvas, BtnScript& buttons) {
    using namespace detail_panels;
    // Shares the demonstration cube's x and lies 120 below its centre, so moving kDemoAt sideways
    // takes the buttons along, while a move up or down also needs kDemoButtonsY changed.
    GameObject& row = widgets::node(canvas, "Demo", {kDemoAt.x, kDemoButtonsY}, {300, 56});
    widgets::button(row, "GetDataBtn", "选面", {-70, 0}, {124, 52}, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::GetDataClick));
    widgets::button(row, "ZKBtn", "展开", {70, 0}, {124, 52}, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::ZKClick));
}

void BuildHintMarker(GameObject& canvas) {
    auto& ring = widgets::rect(canvas, "HintMarker", {0, 0}, {54, 54}, theme::accent);
    ring.shape.shape = engine::Shape::Ring;
    // The ring lies over a hole's tile, and a click on it must reach that tile.
    ring.raycastTarget = false;
    // Shown, so that it wakes and publishes itself; BtnScript hides it until
    // the first puzzle.
    ring.gameObject().addComponent<TSAnima>();
}

void BuildPanels(GameObject& canvas, TSPanel& panels, BtnScript& buttons) {
    const Vec2 buttonSize{320, theme::buttonHeight};

    GameObject& start = widgets::dialog(canvas, "StartPanel", {600, 760});
    // The children "title" and "Body" are used without a null test, so these names have to match
    // the ones widgets::dialog gives.
    start.findChild("title")->getComponent<engine::Text>()->text = "女娲补天";
    GameObject& body = *start.findChild("Body");
    body.getComponent<engine::Text>()->text = "立方体展开后缺了两面。为每个灰色空缺选出应在那里的图案, 方向也要对。";
    engine::placeRect(body, {0, 205}, {520, 130});  // above the mode buttons
    widgets::button(start, "SimpleBtn", "简单", {0, 20}, buttonSize, ButtonKind::Primary,
                    MemberAction(buttons, &BtnScript::SimpleClick));
    widgets::button(start, "DifficultyBtn", "困难", {0, -95}, buttonSize, ButtonKind::Primary,
                    MemberAction(buttons, &BtnScript::DifficultyClick));
    widgets::button(start, "ChallengeBtn", "挑战", {0, -210}, buttonSize, ButtonKind::Accent,
                    MemberAction(buttons, &BtnScript::ChallengeClick));
    widgets::button(start, "HomeBtn", "返回主页", {0, -315}, {220, 72}, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::StarScenClick));
    panels.startPanel.reset(&start);

    GameObject& gg = widgets::dialog(canvas, "GGPanel", {560, 520});
    gg.findChild("title")->getComponent<engine::Text>()->text = "回答正确";
    // No reference to the two value texts is kept; under this panel they are "HS/Text" and
    // "JD/Text", so renaming a box breaks a lookup by that path.
    detail_panels::captioned(gg, "HS", "用时", {0, 90}, {420, 72});
    detail_panels::captioned(gg, "JD", "进度", {0, 0}, {420, 72});
    widgets::button(gg, "NextBtn", "下一题", {0, -150}, buttonSize, ButtonKind::Primary,
                    MemberAction(buttons, &BtnScript::TZNextClick));
    panels.ggPanel.reset(&gg);

    play::PassPanel& over = play::BuildPassPanel(canvas, "OverPanel", {"正确", "再来一题", "选择模式", "返回主页"});
    // The shared pass panel's actions take on this game's meaning: next runs RepleClick, and
    // replay runs XZPanelClick to go with the mode choice. Go by the handler here, not by the
    // action's name.
    over.onNext = MemberAction(buttons, &BtnScript::RepleClick);
    over.onReplay = MemberAction(buttons, &BtnScript::XZPanelClick);
    over.onHome = MemberAction(buttons, &BtnScript::StarScenClick);
    GameObject& o = over.gameObject();
    auto& ranking = widgets::label(o, "PMText", "", {0, 62}, {480, 56}, theme::bodySize, theme::inkMuted);
    ranking.wrap = false;
    ranking.minFontSize = 18;
    panels.overPanel.reset(&o);
    // The title and time texts belong to the pass panel itself; just the ranking line above is
    // added for this game.
    panels.nTitle = over.titleText;
    panels.hsTxt = over.timeText;
    panels.pmTxt.reset(&ranking);
}

void BuildCubeView(engine::World& world, CubeControy& cube, int starSide) {
    using namespace detail_panels;
    GameObject& view = world.createObject("CubeView");
    view.setLocalPosition(toWorld(kCubeAt));
    // The view holds the place and the form under it the turn, so rotating the form never moves
    // the cube. Its side is 150 / 128, about 1.17 world units. starSide should equal the board's,
    // so that a pattern has the same cells on both.
    GameObject& form = BuildCubeModel(world, &view, "CubeForm", {0, 0, 0}, kCubeSide / kCanvasPerWorld,
                                      {theme::surface, theme::accent, starSide});
    form.setLocalEulerAngles({-25, 35, 0});  // three faces in sight at the start
    form.addComponent<engine::BoxCollider>();
    auto& turn = form.addComponent<RotationControy>();
    turn.WomanModel.reset(&form);
    cube.CubeForm.reset(&form);
}

void BuildDemoCube(engine::World& world) {
    using namespace detail_panels;
    // Without a "Main Camera" the marker is left out and the cube is still built.
    if (GameObject* camera = world.find("Main Camera")) world.createObject("nAngle", camera);
    const engine::Color colours[kFaceCount] = {
        engine::Color::rgb(0xE76F51), engine::Color::rgb(0xF4A261), engine::Color::rgb(0xE9C46A),
        engine::Color::rgb(0x2A9D8F), engine::Color::rgb(0x3D5A80), engine::Color::rgb(0x8E6C8A),
    };
    GameObject& demo = BuildCubeModel(world, nullptr, "ZKCube", toWorld(kDemoAt), kDemoSide / kCanvasPerWorld,
                                      {theme::surface, theme::accent, 0});
    demo.setLocalEulerAngles({-20, 30, 0});
    const auto faces = demo.children();
    std::vector<CubePanel*> panels;
    for (int f = 0; f < kFaceCount; ++f) {
        // Child f is face f + 1, because BuildCubeModel creates the faces in that order. The
        // colour set here replaces the theme colour the model was built with.
        faces[f]->getComponent<engine::MeshBox>()->setColor(colours[f]);
        panels.push_back(&faces[f]->addComponent<CubePanel>());
    }
    // Opposite faces: 1-3, 2-4, 5-6.
    const int opposite[kFaceCount] = {2, 3, 0, 1, 5, 4};
    // A second loop, because a face may point to a later one: panels[0] needs panels[2], which
    // does not exist during the first pass.
    for (int f = 0; f < kFaceCount; ++f) panels[f]->wgPanel.reset(panels[opposite[f]]);
    // Added last, when the six faces have their CubePanels and the links between them.
    demo.addComponent<ZKControy>();
}

}  // namespace NWBT
