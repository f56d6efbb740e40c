/*
 * Builds the backgrounds, stage, size choice and result panel as children of the canvas and
 * connects them to the game's components. The builders store references to what they make in
 * GameControy, TimerControy and GameOverControy, which later change those objects at run time.
 * Button presses travel the other way, through member actions or small lambdas, to UI_COntroly,
 * GameControy, GameOverControy and HubExit. GameControy, UI_COntroly and HubExit must therefore
 * exist before the builders that take them, while the timer and the result component are created
 * here.
 */
#include "games/szhrd/szhrd_panels.h"

#include "engine/core/world.h"
#include "games/szhrd/board_template.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/game_over_controy.h"
#include "games/szhrd/timer_controy.h"
#include "games/szhrd/ui_controly.h"
#include "shell/play/game_frame.h"
#include "shell/play/hub_exit.h"
#include "shell/play/member_action.h"
#include "shell/ui/widgets.h"

#include <string>

namespace szhrd {

using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace detail_panels {

constexpr float kBoardY = 20;  // the board's centre on the stage

// One soft tint a size, so a glance tells the sizes apart.
constexpr engine::Color kBackgrounds[6] = {
    engine::Color::rgb(0xF5F1E8), engine::Color::rgb(0xEEF4EC), engine::Color::rgb(0xECF1F6),
    engine::Color::rgb(0xF6EEF0), engine::Color::rgb(0xF3EFE2), engine::Color::rgb(0xEDEAF4),
};

}  // namespace detail_panels

GameObject& BuildBackgrounds(GameObject& canvas) {
    GameObject& backgrounds = widgets::fill(canvas, "BGPanel");
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        GameObject& bg = widgets::fill(backgrounds, "bg" + std::to_string(n));
        auto& image = bg.addComponent<engine::Image>();
        // Size 5 uses entry 5 − 3 = 2. The table has six entries for sizes 3 to 8, so raising
        // kMaxSize needs another colour for each new size.
        image.setColor(detail_panels::kBackgrounds[n - kMinSize]);
        image.raycastTarget = false;
        // Only the background of the smallest size starts active, so exactly one is visible before
        // a board is chosen.
        bg.setActive(n == kMinSize);
    }
    return backgrounds;
}

GameObject& BuildStage(GameObject& canvas, GameControy& game, UI_COntroly& ui, play::HubExit& exit) {
    GameObject& stage = widgets::fill(canvas, "StagePanel");
    play::BuildTitleBar(stage, "数值华容道", exit);

    auto& clock = widgets::panel(stage, "Clock", {0, 420}, {320, 72}, theme::surface, 36);
    widgets::label(clock.gameObject(), "Caption", "用时", {-96, 0}, {90, 60}, theme::bodySize, theme::inkMuted);
    auto& label = widgets::label(clock.gameObject(), "Text", "0秒", {36, 0}, {200, 60}, theme::bodySize, theme::ink, true);
    label.wrap = false;
    label.minFontSize = 20;
    auto& timer = clock.gameObject().addComponent<TimerControy>();
    // The timer writes its text through this reference on each counted second; without it the
    // clock would still count but the label would stay at its first text.
    timer.showTime.reset(&label);

    auto& well = widgets::panel(stage, "BoardWell", {0, detail_panels::kBoardY}, {kBoardSide + 24, kBoardSide + 24},
                                theme::surfaceAlt, theme::radius);
    well.raycastTarget = false;
    // The board's parent shares the well's centre and is 24 smaller each way, which leaves a rim
    // of 12 on every side. It is a sibling of the well, not its child, so both must use kBoardY to
    // stay aligned.
    game.ItemPanel.reset(&widgets::node(stage, "GZPanel", {0, detail_panels::kBoardY}, {kBoardSide, kBoardSide}));

    GameObject& controls = widgets::node(stage, "Controls", {0, -420}, {720, 110});
    widgets::button(controls, "RestartBtn", "重新开始", {-165, 0}, {300, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(ui, &UI_COntroly::RestartClick));
    // The lambda holds a Ref and looks the component up at each press, doing nothing when the
    // reference is empty.
    engine::Ref<GameControy> gameRef(game);
    widgets::button(controls, "SizeBtn", "选择格子", {165, 0}, {300, theme::buttonHeight}, ButtonKind::Primary,
                    [gameRef] {
                        if (GameControy* g = gameRef.get()) g->ShowBtnPanel(true);
                    });
    auto& rules = widgets::label(stage, "Rules", "点击空格旁的数字把它滑进空格,按顺序排好 1、2、3……就完成了。",
                                 {0, -540}, {640, 80}, theme::captionSize, theme::inkMuted);
    rules.lineSpacing = 1.25f;
    return stage;
}

GameObject& BuildSizePanel(GameObject& canvas, GameControy& game, UI_COntroly& ui) {
    GameObject& panel = widgets::node(canvas, "BtnsPanel", {0, -300}, {640, 600});
    // A scrim over the canvas below the title bar while the panel is in (it
    // sits 300 below the centre), so the home button stays in reach.
    auto& scrim = widgets::rect(panel, "Scrim", {0, 210}, {720, 1100}, theme::scrim);
    // The scrim takes the touches that land on it, so the stage beneath doesn't react while sizes
    // are being chosen. Its centre is at −300 + 210 = −90 on the canvas, so with a height of 1100
    // it reaches from −640 up to 460, just past the clock's top edge at 456.
    scrim.raycastTarget = true;
    widgets::panel(panel, "Card", {0, 0}, {640, 600});
    widgets::label(panel, "Title", "选择格子", {0, 230}, {480, 80}, theme::headingSize, theme::ink, true);
    using Click = void (UI_COntroly::*)();
    // The order has to follow the sizes from kMinSize upwards, because entry i is bound to the
    // button labelled kMinSize + i.
    const Click clicks[6] = {&UI_COntroly::StarGameClick3, &UI_COntroly::StarGameClick4, &UI_COntroly::StarGameClick5,
                             &UI_COntroly::StarGameClick6, &UI_COntroly::StarGameClick7, &UI_COntroly::StarGameClick8};
    for (int i = 0; i < 6; ++i) {
        const int n = kMinSize + i;
        // Two columns, filled row by row: i = 3 is size 6, placed in the right column at x = 145
        // and in the second row at y = 110 − 120 = −10.
        const float x = i % 2 == 0 ? -145.0f : 145.0f;
        const float y = 110.0f - static_cast<float>(i / 2) * 120.0f;
        widgets::button(panel, "StarGameClick" + std::to_string(n), std::to_string(n) + " × " + std::to_string(n),
                        {x, y}, {260, theme::buttonHeight}, ButtonKind::Primary, play::MemberAction(ui, clicks[i]));
    }
    engine::Ref<GameControy> gameRef(game);
    widgets::button(panel, "CloseBtn", "返回", {0, -235}, {260, 80}, ButtonKind::Secondary, [gameRef] {
        if (GameControy* g = gameRef.get()) g->ShowBtnPanel(false);
    });
    panel.findChild("CloseBtn")->setActive(false);  // nothing to go back to before the first board
    // ShowBtnPanel acts on GameControy, so the panel is handed over here for it to reach.
    game.BtnsPanel.reset(&panel);
    return panel;
}

GameOverControy& BuildResultPanel(GameObject& canvas, play::HubExit& exit) {
    GameObject& holder = widgets::fill(canvas, "GameOver");
    auto& over = holder.addComponent<GameOverControy>();
    // The dialog must be the holder's first child, since GameOverControy shows and hides child 0;
    // anything added to the holder before it would be toggled instead.
    GameObject& panel = widgets::dialog(holder, "Panel", {560, 640});
    // The names "title" and "Body" must match the children the dialog creates, as the results are
    // used without a null check. The body is switched off because the three lines below carry the
    // result.
    panel.findChild("title")->getComponent<engine::Text>()->text = "恭喜完成!";
    panel.findChild("Body")->setActive(false);
    auto line = [&](const char* name, float y, int size, engine::Color color) -> engine::Text& {
        auto& text = widgets::label(panel, name, "", {0, y}, {480, 60}, size, color, true);
        text.wrap = false;
        text.minFontSize = 20;
        return text;
    };
    // The lines start empty and get their text from ShowGameOver each time the panel is shown.
    over.GZText.reset(&line("GZText", 150, theme::headingSize, theme::ink));
    over.DicTime.reset(&line("DicTime", 70, theme::bodySize, theme::primaryDark));
    over.GoodTime.reset(&line("GoodTime", 10, theme::bodySize, theme::inkMuted));
    widgets::button(panel, "NextBtn", "下一个格子", {0, -120}, {320, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(over, &GameOverControy::NextLeve));
    // The panel's scrim covers the title bar, so it offers home itself.
    widgets::button(panel, "ReplayBtn", "再来一局", {-110, -235}, {200, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(over, &GameOverControy::Replay));
    widgets::button(panel, "HomeBtn", "主页", {110, -235}, {200, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(exit, &play::HubExit::Leave));
    return over;
}

}  // namespace szhrd
