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

#include <algorithm>

namespace NWBT {

using engine::GameObject;
using engine::Vec2;
using play::MemberAction;
using widgets::ButtonKind;

namespace detail_panels {

// The portrait screen from the top: the title bar; the cube (left) beside a
// column of the time, the demonstration and the controls; the board; one row
// of six candidates with an arrow to the other six, where the result panel's
// place is above the board instead. Canvas units, y up, (0, 0) the centre of
// 720 × 1280; the default 450 × 800 window shows 0.625 px a unit, so a tile of
// 103 is 64 px.
constexpr float kColumnX = 214, kColumnWidth = 276;  // the column right of the cube
constexpr float kTopBarY = 460;
// The cube's centre lies further from the left edge than its corners reach
// however it is turned (half its diagonal, 208).
constexpr Vec2 kCubeAt{-138, 322};
constexpr float kCubeSide = 240;     // about 395 × 333 units as first shown
constexpr float kTopAreaY = 324;     // the middle of the cube's and the column's band
constexpr Vec2 kDemoAt{118, 372};    // the demonstration cube
constexpr float kDemoSide = 48;
constexpr Vec2 kDemoButtonsAt{284, 372};
constexpr float kControlsY = 230;
constexpr float kBoardY = -182;
// 6 × 6 tiles of 103 (the whole board) or up to 5 of 120 (the net alone) fill the board's 654.
constexpr float kBoardTile = 103, kNetTile = 120, kBoardGap = 4, kBoardArea = 654, kBoardPad = 16;
constexpr float kOptionsY = -574;    // the candidates' row
constexpr float kOptionTile = 103, kOptionGap = 4;
constexpr int kOptionsPerRow = 6;
constexpr Vec2 kPageArrow{37, 103};  // either side of the six candidates
// In the column, relative to the controls' row: 换一题 and 填入 side by side, 提交 under them.
constexpr Vec2 kHalfButton{134, 56};
constexpr Vec2 kPlaySlot{-71, 32}, kFillSlot{71, 32};
constexpr Vec2 kSubmitSlot{0, -40}, kSubmitSize{276, 60};

const engine::Color kSelected = engine::Color::rgb(0xBFE6E0);
const engine::Color kBlank = engine::Color::rgb(0xC4C4C4);
const engine::Color kAnswer = engine::Color::rgb(0xA9DFBF);  // a hole showing its right tile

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

// The result panel as a card over the cube's and the column's band, its
// buttons in one row, under a faint scrim: the board and, after 失败, the
// right tiles in the holes stay in plain sight below it (the scrim still
// takes the taps, so the finished board takes no more answers).
void placeResultAbove(GameObject& over) {
    constexpr float y = kTopAreaY;
    if (auto* scrim = over.getComponent<engine::Image>()) scrim->setColor(theme::scrim.withAlpha(0.12f));
    const auto place = [&over](const char* name, Vec2 pos, Vec2 size) {
        if (GameObject* o = over.findChild(name)) engine::placeRect(*o, pos, size);
    };
    place("Card", {0, y}, {700, 206});
    place("title", {-240, y + 58}, {180, 60});
    place("Time", {80, y + 58}, {440, 64});
    place("PMText", {0, y + 12}, {640, 40});
    const Vec2 button{206, 76};
    place("NextBtn", {-228, y - 52}, button);
    place("ReplayBtn", {0, y - 52}, button);
    place("HomeBtn", {228, y - 52}, button);
}

// For example, the puzzle's cube at (-160, 268) on the canvas stands at (-1.25, 2.09375) in the
// world.
engine::Vec3 toWorld(Vec2 canvas) { return {canvas.x / kCanvasPerWorld, canvas.y / kCanvasPerWorld, 0}; }

}  // namespace detail_panels

void BuildTopBar(GameObject& canvas, BtnScript& buttons) {
    using namespace detail_panels;
    GameObject& bar = widgets::node(canvas, "TopBar", {kColumnX, kTopBarY}, {kColumnWidth, 64});
    buttons.timeTxt.reset(&captioned(bar, "Time", "用时", {0, 0}, {kColumnWidth, 60}));
    buttons.timeTxt->text = "0秒";
    // The challenge's progress takes the place of 换一题, which the challenge hides.
    const Vec2 slot{kPlaySlot.x, kControlsY + kPlaySlot.y - kTopBarY};
    GameObject& progress = widgets::panel(bar, "TZPanel", slot, kHalfButton, theme::surface, 30).gameObject();
    widgets::label(progress, "Caption", "挑战", {-34, 0}, {68, 52}, theme::bodySize, theme::inkMuted);
    GameObject& line = widgets::node(progress, "ProgressText", {32, 0}, {72, 52});
    widgets::label(line, "Text", "1/3", {0, 0}, {72, 52}, theme::bodySize, theme::primaryDark, true);
    progress.setActive(false);
    buttons.tzPanel.reset(&progress);
}

void BuildBoard(GameObject& canvas, MapControl& map, int rows, int cols, int starSide) {
    using namespace detail_panels;
    const float pitch = kBoardTile + kBoardGap;
    const float width = std::max(kBoardArea, pitch * static_cast<float>(cols) - kBoardGap + kBoardPad);
    const float height = std::max(kBoardArea, pitch * static_cast<float>(rows) - kBoardGap + kBoardPad);
    GameObject& board =
        widgets::panel(canvas, "Board", {0, kBoardY}, {width, height}, theme::surfaceAlt, theme::smallRadius)
            .gameObject();
    GameObject& panel = widgets::node(board, "MapPanel", {0, 0}, {width - kBoardPad, height - kBoardPad});
    tileRows(panel, rows, cols, kBoardTile, kBoardGap, starSide);
    map.MapPanel.reset(&panel);
    map.tileSide = kBoardTile;
    map.netTileSide = kNetTile;
    map.tileGap = kBoardGap;
    map.MrMaterial = theme::surface;
    map.XzMaterial = kSelected;
    map.FzMaterial = kBlank;
    map.DaMaterial = kAnswer;
}

void BuildOptions(GameObject& canvas, OptControl& opts, int count, int starSide) {
    using namespace detail_panels;
    const int rows = (count + kOptionsPerRow - 1) / kOptionsPerRow;
    const float pitch = kOptionTile + kOptionGap;
    const float rowWidth = pitch * kOptionsPerRow - kOptionGap;
    GameObject& area = widgets::node(canvas, "Options", {0, kOptionsY}, {720, kOptionTile + 12});
    GameObject& panel =
        widgets::panel(area, "OptPanel", {0, 0}, {720, kOptionTile + 12}, theme::surface, theme::smallRadius)
            .gameObject();
    // The rows lie in one place; one shows at a time (OptControl::ShowPage).
    tileRows(panel, rows, kOptionsPerRow, kOptionTile, kOptionGap, starSide);
    for (GameObject* row : panel.children()) row->setLocalPosition({0, 0, 0});
    const float arrowX = rowWidth / 2 + kOptionGap + kPageArrow.x / 2;
    auto& back = widgets::button(area, "PrevBtn", "<", {-arrowX, 0}, kPageArrow, ButtonKind::Primary,
                                 MemberAction(opts, &OptControl::PrevPage));
    auto& on = widgets::button(area, "NextBtn", ">", {arrowX, 0}, kPageArrow, ButtonKind::Primary,
                               MemberAction(opts, &OptControl::NextPage));
    back.gameObject().setActive(false);
    on.gameObject().setActive(false);
    panel.setActive(false);
    opts.OptPanel.reset(&panel);
    opts.pageBack.reset(&back.gameObject());
    opts.pageOn.reset(&on.gameObject());
    opts.MrMaterial = theme::surfaceAlt;
    opts.XzMaterial = kSelected;
}

void BuildControls(GameObject& canvas, BtnScript& buttons) {
    using namespace detail_panels;
    GameObject& row = widgets::node(canvas, "Controls", {kColumnX, kControlsY}, {kColumnWidth, 160});
    auto& play = widgets::button(row, "PlayBtn", "换一题", kPlaySlot, kHalfButton, ButtonKind::Secondary,
                                 MemberAction(buttons, &BtnScript::PlayGame));
    buttons.playButton.reset(&play.gameObject());
    widgets::button(row, "SRBtn", "填入", kFillSlot, kHalfButton, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::SRClick));
    widgets::button(row, "TJBtn", "提交", kSubmitSlot, kSubmitSize, ButtonKind::Primary,
                    MemberAction(buttons, &BtnScript::TJClick));
}

void BuildDemoButtons(GameObject& canvas, BtnScript& buttons) {
    using namespace detail_panels;
    // Stacked right of the demonstration cube.
    GameObject& column = widgets::node(canvas, "Demo", kDemoButtonsAt, {140, 104});
    widgets::button(column, "GetDataBtn", "选面", {0, 27}, {140, 48}, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::GetDataClick));
    widgets::button(column, "ZKBtn", "展开", {0, -27}, {140, 48}, ButtonKind::Secondary,
                    MemberAction(buttons, &BtnScript::ZKClick));
}

void BuildHintMarker(GameObject& canvas) {
    // Sized to the hole it marks when a puzzle starts.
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
    detail_panels::captioned(gg, "HS", "用时", {0, 90}, {420, 72});
    detail_panels::captioned(gg, "JD", "进度", {0, 0}, {420, 72});
    widgets::button(gg, "NextBtn", "下一题", {0, -150}, buttonSize, ButtonKind::Primary,
                    MemberAction(buttons, &BtnScript::TZNextClick));
    panels.ggPanel.reset(&gg);

    play::PassPanel& over = play::BuildPassPanel(canvas, "OverPanel", {"正确", "再来一题", "选择模式", "返回主页"});
    over.onNext = MemberAction(buttons, &BtnScript::RepleClick);
    over.onReplay = MemberAction(buttons, &BtnScript::XZPanelClick);
    over.onHome = MemberAction(buttons, &BtnScript::StarScenClick);
    GameObject& o = over.gameObject();
    auto& ranking = widgets::label(o, "PMText", "", {0, 0}, {640, 44}, theme::bodySize, theme::inkMuted);
    ranking.wrap = false;
    ranking.minFontSize = 18;
    detail_panels::placeResultAbove(o);
    panels.overPanel.reset(&o);
    panels.nTitle = over.titleText;
    panels.hsTxt = over.timeText;
    panels.pmTxt.reset(&ranking);
}

void BuildCubeView(engine::World& world, CubeControy& cube, int starSide) {
    using namespace detail_panels;
    GameObject& view = world.createObject("CubeView");
    view.setLocalPosition(toWorld(kCubeAt));
    GameObject& form = BuildCubeModel(world, &view, "CubeForm", {0, 0, 0}, kCubeSide / kCanvasPerWorld,
                                      {theme::surface, theme::accent, starSide});
    cube.startAngles = {-25, 35, 0};  // three faces in sight at the start of each puzzle
    form.setLocalEulerAngles(cube.startAngles);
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
