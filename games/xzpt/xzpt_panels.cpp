/*
 * Builds the mode list, the stage screen and the pass panel as trees of widgets under the canvas.
 * Each builder stores references to the texts and panels it makes in the fields of a control
 * component, and the captioned buttons call the controls back through play::MemberAction. The
 * helpers in detail_panels lay out a board of any size n from its side length, with positions
 * measured from the centre and y pointing up. The three board screens reuse the same child names,
 * so a name identifies a part only within its own screen.
 */
#include "games/xzpt/xzpt_panels.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "games/xzpt/game_control.h"
#include "games/xzpt/level_control.h"
#include "games/xzpt/pass_control.h"
#include "games/xzpt/rotate_control.h"
#include "games/xzpt/rules.h"
#include "games/xzpt/stage_control.h"
#include "shell/play/colour_symbols.h"
#include "shell/play/hub_exit.h"
#include "shell/play/member_action.h"
#include "shell/play/pass_panel.h"
#include "shell/ui/widgets.h"

#include <string>

namespace XZPT {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace detail_panels {

// The four colours: from Okabe and Ito's palette for colour-blind readers,
// far apart in hue and in lightness, so they part even in grey.
const std::vector<Color> kColours = {Color::rgb(0xD55E00), Color::rgb(0x56B4E9), Color::rgb(0xF0E442),
                                     Color::rgb(0x009E73)};
constexpr Color kHidden = Color::rgb(0x23252F);  // a hidden cell: dark, clear of all four

// Divides into whole pitches for the three sizes: 150 for n = 4, 100 for 6 and 75 for 8.
constexpr float kBoardSide = 600;  // the board square
// The stage's title bar holds 模式 on the right, so its symbol switch stands beside it.
constexpr Vec2 kStageSwitchAt{128, -10};
constexpr Vec2 kStageSwitchSize{112, 72};
constexpr Vec2 kStageTitleAt{-64, -10};
constexpr Vec2 kStageTitleSize{250, 90};
// The board's backing is 612 a side, so around y = −70 it reaches up to 236. The goal's backing,
// 184 a side around y = 330, ends at 238. Moving or enlarging either one makes them overlap.
constexpr float kBoardY = -70;
constexpr float kGoalSide = 180;
constexpr Vec2 kGoalAt{-200, 330};

engine::Image& roundedRect(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                           float radius) {
    auto& image = widgets::rect(parent, name, pos, size, color);
    image.shape.shape = engine::Shape::RoundedRect;
    image.shape.cornerRadius = radius;
    return image;
}

// n × n cells, row-major, on a backing square of `side`.
GameObject& cellGrid(GameObject& parent, const std::string& name, Vec2 at, float side, int n, float gap,
                     bool symbols) {
    // The backing is one gap wider than the cells' area on each side. With side 600, n = 4 and gap
    // 6 the pitch is 150, a cell is 144 and the backing is 612.
    auto& back = roundedRect(parent, name, at, {side + 2 * gap, side + 2 * gap}, theme::surfaceAlt, theme::smallRadius);
    // Backing and cells are only looked at; taps belong to the rotate buttons.
    back.raycastTarget = false;
    GameObject& grid = back.gameObject();
    const float pitch = side / static_cast<float>(n);
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            // The centre of cell (r, c), with row 0 at the top. For side 600 and n = 4, cell (0,
            // 0) lies at (−225, 225) and cell (3, 3) at (225, −225).
            const Vec2 pos{-side / 2 + pitch * (static_cast<float>(c) + 0.5f),
                           side / 2 - pitch * (static_cast<float>(r) + 0.5f)};
            // A cell starts in the hidden colour, so no colour shows before a stage is painted.
            // The radius shrinks with small cells: 3.75 in the goal of size 8 (pitch 22.5), but
            // the full 10 on the boards.
            auto& cell = roundedRect(grid, CellName(r, c), pos, {pitch - gap, pitch - gap}, kHidden,
                                     std::min(10.0f, pitch / 6));
            cell.raycastTarget = false;
            if (symbols) play::AddColourSymbol(cell.gameObject(), (pitch - gap) * 0.5f);
        }
    return grid;
}

// (n − 1)² round buttons, row-major, each over the corner its block's four cells share.
GameObject& rotateButtons(GameObject& screen, int n) {
    // The same centre and size as the board's cell area, so the button positions below line up
    // with the cell corners.
    GameObject& panel = widgets::node(screen, "OprPanel", {0, kBoardY}, {kBoardSide, kBoardSide});
    const float pitch = kBoardSide / static_cast<float>(n);
    // Half a pitch, at most 64: 64 for n = 4, 50 for n = 6 and 37.5 for n = 8. Neighbouring
    // buttons therefore never touch.
    const float d = std::min(64.0f, pitch * 0.5f);
    for (int i = 0; i + 1 < n; ++i)
        for (int j = 0; j + 1 < n; ++j) {
            // Button (i, j) sits on the lower right corner of cell (i, j), which is the centre of
            // the block of rows i, i + 1 and columns j, j + 1. For n = 4, button (0, 0) lies at
            // (−150, 150).
            const Vec2 pos{-kBoardSide / 2 + pitch * static_cast<float>(j + 1),
                           kBoardSide / 2 - pitch * static_cast<float>(i + 1)};
            auto& dot = widgets::rect(panel, ButtonName(i, j), pos, {d, d}, Color::rgb(0xFFFFFF, 0.9f));
            dot.shape.shape = engine::Shape::Circle;
            dot.outlineWidth = 3;
            dot.outlineColor = theme::ink;
            // No click action is set here. StageControl::OnRotateClick needs n, i and j, and the
            // button's name carries i and j.
            auto& button = dot.gameObject().addComponent<engine::Button>();
            button.targetGraphic.reset(&dot);
        }
    return panel;
}

// The turn animation: a 2 × 2 frame over the block, turning a quarter and
// hiding. It shows no colour, so it gives nothing away in a blind mode.
void turnPicture(GameObject& screen, int n) {
    // The holder matches OprPanel in centre and size, so the position of a rotate button there is
    // also the right position for the picture in here.
    GameObject& holder = widgets::node(screen, "RotatePanel", {0, kBoardY}, {kBoardSide, kBoardSide});
    const float pitch = kBoardSide / static_cast<float>(n);
    GameObject& picture = widgets::node(holder, "GridPanel", {0, 0}, {2 * pitch, 2 * pitch});
    for (int k = 0; k < 4; ++k) {
        // k runs top left, top right, bottom left, bottom right. With pitch 150, k = 1 gives (75,
        // 75).
        const Vec2 pos{(k % 2 == 0 ? -0.5f : 0.5f) * pitch, (k < 2 ? 0.5f : -0.5f) * pitch};
        auto& quarter = roundedRect(picture, "Quarter" + std::to_string(k), pos, {pitch - 4, pitch - 4},
                                    Color::rgb(0xFFFFFF, 0.25f), std::min(10.0f, pitch / 6));
        quarter.outlineWidth = 4;
        quarter.outlineColor = Color::rgb(0xFFFFFF, 0.95f);
        // The picture lies over the rotate buttons' area, so it must not take their taps.
        quarter.raycastTarget = false;
    }
    // A mark in the top-left quarter makes the turn plain to see.
    auto& mark = widgets::rect(picture, "Mark", {-0.5f * pitch, 0.5f * pitch}, {pitch / 4, pitch / 4},
                               Color::rgb(0xFFFFFF, 0.95f));
    mark.shape.shape = engine::Shape::Circle;
    mark.raycastTarget = false;
    picture.addComponent<RotateControl>();
    picture.setActive(false);
}

// Makes the complete screen of one size, hidden. The order of the calls fixes the order of the
// children: the board first, then the turn picture, then the rotate buttons.
GameObject& boardScreen(GameObject& stage, StageControl& control, int n) {
    GameObject& screen = widgets::fill(stage, "Map" + std::to_string(n) + "Panel");
    widgets::label(screen, "GoalCaption", "目标", {kGoalAt.x, kGoalAt.y + kGoalSide / 2 + 28}, {200, 40},
                   theme::captionSize, theme::inkMuted);
    cellGrid(screen, "GoalPanel", kGoalAt, kGoalSide, n, 2, false);
    // The goal's cells are too small for a symbol each; its quadrants are one colour each.
    GameObject& quadrants = widgets::node(screen, "GoalSymbols", kGoalAt, {kGoalSide, kGoalSide});
    // Each symbol stands at the centre of its quadrant: 0.25 × 180 = 45 from the goal's centre
    // both ways, in the same order of k as the turn picture.
    for (int k = 0; k < 4; ++k) {
        const Vec2 at{(k % 2 == 0 ? -0.25f : 0.25f) * kGoalSide, (k < 2 ? 0.25f : -0.25f) * kGoalSide};
        play::AddColourSymbol(widgets::node(quadrants, "Q" + std::to_string(k), at, {0, 0}), kGoalSide * 0.26f);
    }
    widgets::label(screen, "TimeCaption", "用时", {150, 420}, {300, 40}, theme::captionSize, theme::inkMuted);
    auto& clock = widgets::label(screen, "TimeShow", "0:0:0", {150, 360}, {320, 80}, theme::headingSize, theme::ink,
                                 true);
    clock.wrap = false;
    cellGrid(screen, "GridPanel", {0, kBoardY}, kBoardSide, n, 6, true);
    turnPicture(screen, n);
    rotateButtons(screen, n);

    // Start and result share one place, and watch and submit, which reach from x = 20 to 300 on
    // either side, overlap it. So all four start hidden, and neither start nor result may be shown
    // together with the other buttons.
    const Vec2 size{280, theme::buttonHeight};
    widgets::button(screen, "StartBtn", "开始盲推", {0, -470}, size, ButtonKind::Accent,
                    play::MemberAction(control, &StageControl::OnStartClick))
        .gameObject()
        .setActive(false);
    widgets::button(screen, "WatchBtn", "查看棋盘", {-160, -470}, size, ButtonKind::Secondary,
                    play::MemberAction(control, &StageControl::OnWatchClick))
        .gameObject()
        .setActive(false);
    widgets::button(screen, "SubmitBtn", "提交答案", {160, -470}, size, ButtonKind::Primary,
                    play::MemberAction(control, &StageControl::OnSubmitClick))
        .gameObject()
        .setActive(false);
    widgets::button(screen, "ResultBtn", "查看成绩", {0, -470}, size, ButtonKind::Primary,
                    play::MemberAction(control, &StageControl::OnResultClick))
        .gameObject()
        .setActive(false);
    screen.setActive(false);
    return screen;
}

}  // namespace detail_panels

LevelControl& BuildModeList(GameObject& canvas, GameControl& game) {
    GameObject& root = widgets::fill(canvas, "LevelPanel");
    root.addComponent<engine::Image>().setColor(theme::background);  // takes the taps meant for what lies below
    auto& list = root.addComponent<LevelControl>();
    play::AddColourSymbolsSwitch(
        widgets::titleBar(root, "旋转拼图", play::MemberAction(game, &GameControl::HomeHandle)));

    auto& rules = widgets::label(root, "Rules",
                                 "点棋盘上的圆点,它周围的 2×2 方块顺时针转一格。把棋盘转成目标的四色方块就过关。"
                                 "盲推:先记住棋盘,点开始后颜色隐藏,凭记忆转好再提交;查看罚 20 秒,答错罚 10 秒。",
                                 {0, 350}, {640, 170}, theme::captionSize, theme::inkMuted);
    rules.lineSpacing = 1.3f;

    // firstMode is the lowest of three consecutive mode numbers: 1 to 3 show the colours, 4 to 6
    // hide them.
    struct Column {
        const char* caption;
        float x;
        int firstMode;
    };
    const Column columns[] = {{"试炼 · 看着转", -165, 1}, {"盲推 · 记着转", 165, 4}};
    for (const Column& column : columns) {
        widgets::label(root, std::string(column.firstMode == 1 ? "Show" : "Hide") + "Caption", column.caption,
                       {column.x, 190}, {300, 50}, theme::bodySize, theme::ink, true);
        for (int k = 0; k < 3; ++k) {
            const int mode = column.firstMode + k;
            const ModeInfo& info = InfoOf(static_cast<GameMode>(mode));
            const std::string name =
                std::string(info.shown ? "Show" : "Hide") + std::to_string(info.size) + "Btn";
            // Rows stand at y = 60, −150 and −360. The best time is centred 78 below its button,
            // which leaves 3 units between the button's edge (55) and the label's (20).
            const float y = 60 - 210.0f * static_cast<float>(k);
            // The mode list's buttons, in mode order.
            static constexpr void (LevelControl::*kClicks[])() = {
                &LevelControl::OnShow4Click, &LevelControl::OnShow6Click, &LevelControl::OnShow8Click,
                &LevelControl::OnHide4Click, &LevelControl::OnHide6Click, &LevelControl::OnHide8Click};
            // Modes count from 1 and the table from 0: mode 4 takes entry 3, OnHide4Click. The
            // table must keep the order of GameMode.
            const auto click = kClicks[mode - 1];
            widgets::button(root, name, info.title, {column.x, y}, {300, 110},
                            info.shown ? ButtonKind::Primary : ButtonKind::Accent, play::MemberAction(list, click));
            auto& best = widgets::label(root, name + "Best", "未完成", {column.x, y - 78}, {300, 40},
                                        theme::captionSize, theme::inkMuted);
            // Indexed by the mode number itself, not by mode − 1 as the click table is.
            list.bestTexts[mode].reset(&best);
        }
    }
    root.setActive(false);
    return list;
}

GameObject& BuildStage(GameObject& canvas, StageControl& stage) {
    GameObject& root = widgets::fill(canvas, "StagePanel");
    root.addComponent<engine::Image>().setColor(theme::background);
    GameObject& bar = widgets::titleBar(root, "", play::MemberAction(stage, &StageControl::OnHomeClick));
    // The bar is made with an empty title because the text depends on the stage; ShowMap takes it
    // as its name argument.
    stage.TitleText.reset(bar.findChild("Title")->getComponent<engine::Text>());
    // The title keeps clear of the two buttons on the right: left of them, shrinking to fit.
    if (auto* title = bar.findChild("Title")->getComponent<engine::RectTransform>()) {
        title->setAnchoredPosition(detail_panels::kStageTitleAt);
        title->setSize(detail_panels::kStageTitleSize);
    }
    stage.TitleText->wrap = false;
    stage.TitleText->minFontSize = theme::headingSize;
    play::AddColourSymbolsSwitch(bar, detail_panels::kStageSwitchAt, detail_panels::kStageSwitchSize);
    // The 60 is half the button's width, so its right edge keeps the theme's margin from x = 360.
    widgets::button(root, "LevelBtn", "模式", {360 - theme::margin - 60, 540}, {120, 72}, ButtonKind::Secondary,
                    play::MemberAction(stage, &StageControl::OnLevelClick));

    // All three screens are built once and lie in the same place under the root, so only one may
    // be active at a time.
    stage.Map4Panel.reset(&detail_panels::boardScreen(root, stage, 4));
    stage.Map6Panel.reset(&detail_panels::boardScreen(root, stage, 6));
    stage.Map8Panel.reset(&detail_panels::boardScreen(root, stage, 8));
    // The order matters: colour k of the grids is entry k − 1, so colour 1 is 0xD55E00.
    stage.ColorList = detail_panels::kColours;
    stage.HideColor = detail_panels::kHidden;
    root.setActive(false);
    return root;
}

PassControl& BuildPassPanel(GameObject& canvas) {
    play::PassPanelTexts texts;
    texts.replay = "再来一局";
    texts.home = "主页";
    play::PassPanel& panel = play::BuildPassPanel(canvas, "PassPanel", texts);
    GameObject& o = panel.gameObject();
    // PassControl sits on the panel's own object, so it goes active and inactive with the panel.
    auto& pass = o.addComponent<PassControl>();
    // The line is a sentence of its own ("用时：95秒"): no caption beside it.
    if (GameObject* caption = o.find("Time/Caption")) caption->setActive(false);
    // Without a time text UseText stays unset, and the panel still works for its buttons.
    if (engine::Text* line = panel.timeText.get()) {
        if (auto* rect = line->gameObject().getComponent<engine::RectTransform>()) {
            rect->setAnchoredPosition({0, 0});
            rect->setSize({440, 80});
        }
        pass.UseText.reset(line);
    }
    // The kit's three buttons reach PassControl through these callbacks.
    panel.onNext = play::MemberAction(pass, &PassControl::OnNextClick);
    panel.onReplay = play::MemberAction(pass, &PassControl::OnReplayClick);
    panel.onHome = play::MemberAction(pass, &PassControl::OnHomeClick);
    // A small corner button, clear of the title: it shows the finished board.
    auto& hide = widgets::button(o, "HideBtn", "看棋盘", {212, 318}, {104, 50}, ButtonKind::Secondary,
                                 play::MemberAction(pass, &PassControl::OnHideClick));
    if (engine::GameObject* label = hide.gameObject().findChild("Text"))
        if (auto* text = label->getComponent<engine::Text>()) text->fontSize = theme::captionSize;
    return pass;
}

}  // namespace XZPT
