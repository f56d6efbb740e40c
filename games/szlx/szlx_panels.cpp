/*
 * Builds the four screens of the scene as object trees under one canvas and ties their controls to
 * the components that run them. Each builder adds its component to the panel root first, because
 * the buttons made afterwards bind their clicks to that component's methods through MemberAction.
 * The builders also fill the component's references to the texts, entries and buttons it changes
 * later, so object names and references have to stay in step. The chooser and the editor are
 * switched off before they are returned, while the stage is returned active.
 */
#include "games/szlx/szlx_panels.h"

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/masks.h"
#include "engine/ui/scroll_rect.h"
#include "games/szlx/chose_control.h"
#include "games/szlx/edit_control.h"
#include "games/szlx/pass_control.h"
#include "games/szlx/stage_control.h"
#include "games/szlx/szlx_art.h"
#include "shell/play/game_frame.h"
#include "shell/play/member_action.h"
#include "shell/play/pass_panel.h"
#include "shell/ui/widgets.h"

namespace szlx {

using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace detail_panels {

// A panel filling the canvas on the app's background (it takes the taps
// meant for what lies below).
GameObject& screen(GameObject& canvas, const std::string& name) {
    GameObject& root = widgets::fill(canvas, name);
    root.addComponent<engine::Image>().setColor(theme::background);
    return root;
}

}  // namespace detail_panels

// The exit goes to the title bar, which holds the way home; the other clicks on this screen go to
// the StageControl added here. The root is not switched off at the end, so of the panels built
// here this one can show first.
GameObject& BuildStagePanel(GameObject& canvas, play::HubExit& exit) {
    GameObject& stage = detail_panels::screen(canvas, "StagePanel");
    auto& control = stage.addComponent<StageControl>();
    GameObject& bar = play::BuildTitleBar(stage, "第1关", exit);
    // The result of findChild is used without a check, so the title bar must have a direct child
    // named "Title".
    control.TitleText.reset(bar.findChild("Title")->getComponent<engine::Text>());

    // The backing is 40 units larger than the map panel each way, 640 against 600 and 940 against
    // 900, which leaves a 20 unit rim around the grid. It is created first, so it is drawn beneath
    // the map panel, its later sibling.
    auto& back = widgets::panel(stage, "MapBack", {0, -5}, {640, 940}, theme::surface);
    // The backing is decoration only and must not catch taps.
    back.raycastTarget = false;
    widgets::node(stage, "MapPanel", {0, -5}, {600, 900});

    GameObject& controls = widgets::node(stage, "Controls", {0, -562}, {720, 110});
    constexpr float x = StageControl::kControlsX;
    // Reset and chooser sit at equal distances left and right of the centre, which leaves the
    // middle to the result button created below.
    auto& reset = widgets::button(controls, "ResetBtn", "重来", {-x, 0}, {200, theme::buttonHeight},
                                  ButtonKind::Secondary, play::MemberAction(control, &StageControl::OnResetClick));
    auto& chose = widgets::button(controls, "ChoseBtn", "选关", {x, 0}, {200, theme::buttonHeight},
                                  ButtonKind::Primary, play::MemberAction(control, &StageControl::OnChoseClick));
    auto& result = widgets::button(controls, "ResultBtn", "查看成绩", {0, 0}, {200, theme::buttonHeight},
                                   ButtonKind::Accent, play::MemberAction(control, &StageControl::OnResultClick));
    // Only the object is switched off; the reference set below still reaches it, so StageControl
    // can show it later.
    result.gameObject().setActive(false);
    control.ResetButton.reset(&reset.gameObject());
    control.ChoseButton.reset(&chose.gameObject());
    control.ResultButton.reset(&result.gameObject());
    // The editor's way in sits in the title bar, opposite home.
    auto& edit = widgets::button(bar, "EditBtn", "编辑", {360 - theme::margin - 60, -10}, {120, 72},
                                 ButtonKind::Accent, play::MemberAction(control, &StageControl::OnEditClick));
    control.EditButton.reset(&edit.gameObject());

    GameObject& guide = widgets::node(stage, "GuideImage", {StageControl::kGuideFromX, StageControl::kGuideFromY}, {96, 96});
    auto& hand = guide.addComponent<engine::Image>();
    hand.picture = GuideHand();
    // The hand lies over the map, so it must let taps through to the cells it points at.
    hand.raycastTarget = false;
    control.GuideImage.reset(&guide);
    guide.setActive(false);
    return stage;
}

// Two components share the root: the control receives the clicks, while the creater carries the
// item size. The grid is left empty here.
GameObject& BuildChosePanel(GameObject& canvas) {
    GameObject& root = detail_panels::screen(canvas, "ChosePanel");
    auto& control = root.addComponent<ChoseControl>();
    auto& creater = root.addComponent<ChoseCreater>();
    creater.ItemWidth = 170;
    creater.ItemHeight = 170;

    widgets::label(root, "Title", "选择关卡", {0, 550}, {400, 90}, theme::titleSize, theme::ink, true);
    // The x position is the button's centre: adding half its width of 120 to the left edge of a
    // 720 wide canvas plus the margin puts the button's left edge exactly one margin in. Changing
    // the width means changing the 60 too.
    widgets::button(root, "CloseBtn", "返回", {-360 + theme::margin + 60, 550}, {120, 72}, ButtonKind::Secondary,
                    play::MemberAction(control, &ChoseControl::OnCloseClick));
    // Mirrors the back button: this one is 140 wide, so 70 is subtracted to keep its right edge
    // one margin from the side.
    auto& edit = widgets::button(root, "EditBtn", "新关卡", {360 - theme::margin - 70, 550}, {140, 72},
                                 ButtonKind::Accent, play::MemberAction(control, &ChoseControl::OnEditClick));
    control.EditButton.reset(&edit.gameObject());

    GameObject& map = widgets::node(root, "MapPanel", {0, -70}, {720, 1060});
    map.addComponent<engine::Image>().setColor(theme::background.withAlpha(0));  // takes drags between buttons
    // Clips the grid to the map's rectangle, so rows scrolled past its edge do not run over the
    // title and buttons.
    map.addComponent<engine::RectMask>();
    GameObject& grid = widgets::node(map, "GridPanel", {0, 0}, {720, 1060});
    auto& scroll = map.addComponent<engine::ScrollRect>();
    // The scroll component sits on the fixed map and moves the grid. Items have to be placed under
    // the grid, since children put directly under the map would neither scroll nor leave the drag
    // surface free.
    scroll.content.reset(grid.getComponent<engine::RectTransform>());
    root.setActive(false);
    return root;
}

// The kit builds the card and its standard buttons, and this builder adapts them: it changes the
// home caption, lets the time line stand alone, routes the kit's callbacks to PassControl and adds
// one more button.
GameObject& BuildPassPanel(GameObject& canvas) {
    play::PassPanelTexts texts;
    texts.home = "主页";
    play::PassPanel& kit = play::BuildPassPanel(canvas, "PassPanel", texts);
    GameObject& panel = kit.gameObject();
    auto& control = panel.addComponent<PassControl>();
    // The time line says "用时：N秒" itself, across the card.
    if (GameObject* caption = panel.find("Time/Caption")) caption->setActive(false);
    // With the caption gone the line is centred and widened to 440, so the whole sentence fits. A
    // kit without a time text is accepted, and the layout step is then skipped.
    if (engine::Text* line = kit.timeText.get()) {
        if (auto* rect = line->gameObject().getComponent<engine::RectTransform>()) {
            rect->setAnchoredPosition({0, 0});
            rect->setSize({440, 80});
        }
    }
    // Both components now refer to the same text object, so what PassControl writes appears in the
    // kit's time line.
    control.UseText = kit.timeText;
    kit.onNext = play::MemberAction(control, &PassControl::OnNextClick);
    kit.onReplay = play::MemberAction(control, &PassControl::OnReplayClick);
    kit.onHome = play::MemberAction(control, &PassControl::OnHomeClick);
    widgets::button(panel, "HideBtn", "×", {225, 300}, {64, 64}, ButtonKind::Icon,
                    play::MemberAction(control, &PassControl::OnHideClick));
    return panel;
}

// The editors' number entries take digits only.
constexpr auto kDigits = engine::InputField::ContentType::IntegerNumber;

// The screen runs from top to bottom in the order an author works: the map, its size, the value of
// a cell, then saving or trying, with messages at the bottom.
GameObject& BuildEditorPanel(GameObject& canvas) {
    GameObject& root = detail_panels::screen(canvas, "EditorPanel");
    auto& edit = root.addComponent<EditControl>();
    auto& title = widgets::label(root, "Title", "编辑第1关", {0, 570}, {420, 90}, theme::headingSize, theme::ink, true);
    edit.TitleText.reset(&title);
    widgets::button(root, "CloseBtn", "返回", {-360 + theme::margin + 60, 570}, {120, 72}, ButtonKind::Secondary,
                    play::MemberAction(edit, &EditControl::OnCloseClick));

    auto& back = widgets::panel(root, "MapBack", {0, 130}, {680, 780}, theme::surfaceAlt);
    back.raycastTarget = false;
    widgets::node(root, "MapPanel", {0, 130}, {660, 760});

    // The row is laid out by centres: the entries span -330 to -170 and -150 to 10, and the create
    // button starts at 70. A wider entry would run into its neighbour.
    edit.XcountInput.reset(&widgets::entry(root, "XcountInput", "列数", {-250, -310}, {160, 80}, 2, kDigits));
    edit.YcountInput.reset(&widgets::entry(root, "YcountInput", "行数", {-70, -310}, {160, 80}, 2, kDigits));
    widgets::button(root, "CreateBtn", "创建", {190, -310}, {240, 84}, ButtonKind::Primary,
                    play::MemberAction(edit, &EditControl::OnCreateClick));

    // The entry and its button share a parent so that they appear and vanish together. Their
    // positions are relative to it, so y 0 here is y -410 on the screen.
    GameObject& set = widgets::node(root, "GridsetPanel", {0, -410}, {720, 90});
    edit.GridInput.reset(&widgets::entry(set, "GridInput", "数字", {-160, 0}, {340, 80}, 3, kDigits));
    widgets::button(set, "SetBtn", "设置", {190, 0}, {240, 84}, ButtonKind::Secondary,
                    play::MemberAction(edit, &EditControl::OnSetClick));
    edit.GridsetPanel.reset(&set);
    // Hidden at first, because a value can only be set once there is a cell to set it on.
    set.setActive(false);

    widgets::button(root, "SaveBtn", "保存", {-130, -510}, {240, 84}, ButtonKind::Accent,
                    play::MemberAction(edit, &EditControl::OnSaveClick));
    widgets::button(root, "TryBtn", "试玩", {130, -510}, {240, 84}, ButtonKind::Primary,
                    play::MemberAction(edit, &EditControl::OnTryClick));
    auto& status = widgets::label(root, "Status", "", {0, -590}, {680, 50}, theme::captionSize, theme::inkMuted);
    // Messages stay on one line, with 16 as the lower limit for their font size, because the label
    // is only 50 high.
    status.wrap = false;
    status.minFontSize = 16;
    edit.StatusText.reset(&status);
    root.setActive(false);
    return root;
}

}  // namespace szlx
