/*
 * Builds the scene's interface and ties it to its controllers. The builders create nodes under the
 * canvas, bind the buttons to member functions and store the references that GameControy later
 * uses to show, hide or fill them. BuildBlindPanel knows no GameControy and hands its control back
 * to the caller instead. The strips, the menu and the result panel start inactive and are switched
 * on as the game reaches them.
 */
#include "games/mhxw/mhxw_panels.h"

#include "games/mhxw/btns_control.h"
#include "games/mhxw/game_controy.h"
#include "games/mhxw/mt_panel_control.h"
#include "games/mhxw/over_control.h"
#include "shell/play/member_action.h"
#include "shell/ui/widgets.h"

namespace mhxw {

using engine::Color;
using engine::GameObject;
using widgets::ButtonKind;

namespace detail_panels {

// Both strips take this place, as only one is active in a game. The board's backing ends at -332
// and a strip 150 high centred here begins at -365, which leaves a gap of 33.
constexpr float kStripY = -440;  // the practice and blind-push strips under the board
constexpr engine::Vec2 kStripSize{660, 150};

engine::Text& caption(GameObject& parent, const std::string& text, engine::Vec2 pos, engine::Vec2 size) {
    auto& label = widgets::label(parent, "Caption", text, pos, size, theme::captionSize, theme::inkMuted);
    label.lineSpacing = 1.25f;
    return label;
}

}  // namespace detail_panels

using namespace detail_panels;

// The order counts, since a tile's colour number is an index into this list. A 4 × 4 board needs
// the first four entries and an 8 × 8 board needs all eight. Two equal entries would make
// CanColour refuse each size that reaches both.
std::vector<Color> Palette() {
    return {Color::rgb(0xE53935), Color::rgb(0xFB8C00), Color::rgb(0xFDD835), Color::rgb(0x43A047),
            Color::rgb(0x00ACC1), Color::rgb(0x1E4FD8), Color::rgb(0x8E24AA), Color::rgb(0x6D4C41)};
}

// This grey is not in the palette, so a hidden tile cannot be mistaken for a coloured one.
Color HiddenColour() { return Color::rgb(0x9E9E9E); }

void BuildTimeBox(GameObject& canvas, GameControy& game) {
    GameObject& box = widgets::panel(canvas, "TimeBox", {0, 420}, {300, 72}, theme::surface, 36).gameObject();
    widgets::label(box, "Caption", "用时", {-86, 0}, {90, 60}, theme::bodySize, theme::inkMuted);
    auto& time = widgets::label(box, "timeTxt", "0秒", {36, 0}, {180, 60}, theme::bodySize, theme::ink, true);
    // The time grows during play and has to stay on one line in a label 180 wide; 20 is the
    // smallest font size it may take.
    time.wrap = false;
    time.minFontSize = 20;
    // MapControy::awake hands this label to the timer, so it must be set before a board is made,
    // or the timer is given null.
    game.timeTxt.reset(&time);
}

void BuildBoardArea(GameObject& canvas, GameControy& game) {
    widgets::panel(canvas, "BoardBack", {0, 0}, {664, 664});
    // Boards are built under this node, 12 units inside the backing on each side. StarGame
    // destroys all its children, so nothing lasting may be put here.
    game.mapParent.reset(&widgets::node(canvas, "mapParent", {0, 0}, {640, 640}));
}

void BuildPracticePanel(GameObject& canvas, GameControy& game) {
    GameObject& strip = widgets::panel(canvas, "csPanel", {0, kStripY}, kStripSize).gameObject();
    // The caption spans -310 to 90 and the button 110 to 310, so a longer text has to grow
    // downwards and not sideways.
    caption(strip, "试炼:滑动一行或一列,把每一行都推成同一种颜色。", {-110, 0}, {400, 120});
    widgets::button(strip, "MenuBtn", "换模式", {210, 0}, {200, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(game, &GameControy::ReturnClick));
    strip.setActive(false);
    game.csPanel.reset(&strip);
}

// The caller must store the returned control in GameControy::mtPanel; without it StarGame skips
// the panel and a contest has no strip.
MTPanelControl& BuildBlindPanel(GameObject& canvas) {
    GameObject& root = widgets::node(canvas, "mtPanel", {0, kStripY}, kStripSize);
    auto& blind = root.addComponent<MTPanelControl>();

    // This panel and yxPanel cover the same rectangle, so one has to be hidden while the other is
    // in use. StarGame calls ShowMpckImgPanel at each contest start.
    GameObject& open = widgets::panel(root, "mpckImgPanel", {0, 0}, kStripSize).gameObject();
    caption(open, "盲推:记住每个格子的颜色,准备好就点开始,格子会全部变灰。", {-110, 0}, {400, 120});
    widgets::button(open, "StartBtn", "开始", {210, 0}, {200, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(blind, &MTPanelControl::StarGameClick));

    GameObject& closed = widgets::panel(root, "yxPanel", {0, 0}, kStripSize).gameObject();
    // The 20 seconds in this text repeat GameConfig::punishTime by hand, so the two must be
    // changed together.
    caption(closed, "推好后提交。查看或答错各罚时 20 秒。", {-178, 0}, {270, 120});
    widgets::button(closed, "CKBtn", "查看", {70, 0}, {170, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(blind, &MTPanelControl::CKClick));
    widgets::button(closed, "TJBtn", "提交", {240, 0}, {150, theme::buttonHeight}, ButtonKind::Accent,
                    play::MemberAction(blind, &MTPanelControl::TJClick));

    blind.mpckImgPanel.reset(&open);
    blind.yxPanel.reset(&closed);
    // StarGame switches this root, not the two panels inside it.
    root.setActive(false);
    return blind;
}

void BuildMenu(GameObject& canvas, GameControy& game) {
    GameObject& menu = widgets::fill(canvas, "StarPanel");
    menu.addComponent<engine::Image>().setColor(theme::background);  // takes the taps meant for the board
    auto& buttons = menu.addComponent<BtnsControl>();
    widgets::label(menu, "Heading", "选择模式", {0, 400}, {600, 70}, theme::headingSize, theme::ink, true);
    auto& rules = widgets::label(menu, "Rules",
                                 "滑动一行或一列,格子会整排移动一格,推出边缘的格子从另一边回来。让每一行都变成同一种颜色就过关。",
                                 {0, 300}, {620, 150}, theme::captionSize, theme::inkMuted);
    rules.lineSpacing = 1.3f;

    widgets::label(menu, "PracticeTitle", "试炼", {0, 170}, {600, 60}, theme::headingSize, theme::ink, true);
    // The size on a button is only text. The handler fixes the real one, so the caption and the
    // handler must be kept matched, here and in the contest row.
    widgets::button(menu, "sl4Btn", "4×4", {-150, 80}, {260, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(buttons, &BtnsControl::sl4Click));
    widgets::button(menu, "sl6Btn", "6×6", {150, 80}, {260, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(buttons, &BtnsControl::sl6Click));

    widgets::label(menu, "ContestTitle", "盲推", {0, -50}, {600, 60}, theme::headingSize, theme::ink, true);
    widgets::label(menu, "ContestNote", "盲推才会计入排行", {0, -105}, {600, 40}, theme::captionSize, theme::inkMuted);
    // Three buttons 200 wide at a step of 220 leave gaps of 20 and fill 640 units.
    widgets::button(menu, "bs4Btn", "4×4", {-220, -200}, {200, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(buttons, &BtnsControl::bs4Click));
    widgets::button(menu, "bs6Btn", "6×6", {0, -200}, {200, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(buttons, &BtnsControl::bs6Click));
    widgets::button(menu, "bs8Btn", "8×8", {220, -200}, {200, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(buttons, &BtnsControl::bs8Click));
    // InitUI shows the menu only when no mode is chosen, so a scene that starts with a mode goes
    // straight to its board.
    menu.setActive(false);
    game.StarPanel.reset(&menu);
}

OverControl& BuildOverPanel(GameObject& canvas, GameControy& game) {
    GameObject& root = widgets::fill(canvas, "OverPanel");
    root.addComponent<engine::Image>().setColor(theme::scrim);  // takes the taps meant for what lies below
    auto& over = root.addComponent<OverControl>();
    widgets::panel(root, "Card", {0, 0}, {600, 620});
    over.titlTxt.reset(&widgets::label(root, "titlTxt", "", {0, 220}, {520, 80}, theme::headingSize, theme::ink, true));
    widgets::label(root, "TimeCaption", "用时", {0, 130}, {520, 50}, theme::bodySize, theme::inkMuted);
    auto& time = widgets::label(root, "timeTxt", "", {0, 60}, {520, 90}, theme::titleSize, theme::primary, true);
    time.wrap = false;
    over.timeTxt.reset(&time);
    // The first text comes from the control itself, so the control has to be added before this
    // label.
    over.phTxt.reset(&widgets::label(root, "phTxt", over.phDefault, {0, -40}, {520, 60}, theme::bodySize, theme::ink));
    // Both buttons call GameControy and not OverControl, because leaving the result also involves
    // the menu, the clock and the way home.
    widgets::button(root, "ReturnBtn", "返回", {-130, -200}, {220, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(game, &GameControy::ReturnClick));
    widgets::button(root, "HomeBtn", "主页", {130, -200}, {220, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(game, &GameControy::HomeClick));
    root.setActive(false);
    // Through this reference GamePass opens the panel, and StarGame and ReturnClick close it.
    game.nOverControl.reset(&over);
    return over;
}

}  // namespace mhxw
