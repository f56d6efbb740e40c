/*
 * Builds the dialog for a passed level and forwards its buttons to callbacks that the game sets.
 * BuildPassPanel wires each button to a PassPanel method, and that method reads its callback when
 * pressed, so callbacks can be set or replaced after the panel is built. Show writes the time
 * before it activates the panel, so an old time is not seen.
 */
#include "shell/play/pass_panel.h"

#include "shell/play/member_action.h"
#include "shell/ui/widgets.h"

namespace play {

namespace {

void callIfSet(const std::function<void()>& f) {
    // Calling an empty std::function throws, so a button whose callback was not set does nothing
    // instead.
    if (f) f();
}

}  // namespace

void PassPanel::Show(const std::string& time) {
    if (engine::Text* line = timeText.get()) line->text = time;
    gameObject().setActive(true);
}

void PassPanel::Hide() { gameObject().setActive(false); }

void PassPanel::Next() { callIfSet(onNext); }
void PassPanel::Replay() { callIfSet(onReplay); }
void PassPanel::Home() { callIfSet(onHome); }

PassPanel& BuildPassPanel(engine::GameObject& canvas, const std::string& name, const PassPanelTexts& texts) {
    using widgets::ButtonKind;
    const bool withHome = !texts.home.empty();
    // A third button makes the card one button taller; the others keep their places relative to it.
    const float extra = withHome ? 115 : 0;
    engine::GameObject& over = widgets::dialog(canvas, name, {560, 600 + extra});
    auto& panel = over.addComponent<PassPanel>();
    // The title label belongs to the dialog and is found by its child name, so "title" must match
    // the name widgets::dialog gives it.
    panel.titleText.reset(over.findChild("title")->getComponent<engine::Text>());
    panel.titleText->text = texts.title;

    // Half of the added height: with a home button the next button sits at -90 + 57.5 = -32.5,
    // without one at -90. The buttons are 115 apart, the same step the card grows by.
    const float shift = extra / 2;
    engine::GameObject& time = widgets::node(over, "Time", {0, 80 + shift}, {440, 90});
    widgets::label(time, "Caption", "用时", {-150, 0}, {120, 70}, theme::bodySize, theme::inkMuted);
    auto& line = widgets::label(time, "Text", "", {50, 0}, {300, 80}, theme::headingSize, theme::primaryDark, true);
    line.wrap = false;
    line.minFontSize = 24;
    panel.timeText.reset(&line);

    const engine::Vec2 size{320, theme::buttonHeight};
    widgets::button(over, "NextBtn", texts.next, {0, -90 + shift}, size, ButtonKind::Primary,
                    MemberAction(panel, &PassPanel::Next));
    widgets::button(over, "ReplayBtn", texts.replay, {0, -205 + shift}, size, ButtonKind::Secondary,
                    MemberAction(panel, &PassPanel::Replay));
    if (withHome)
        widgets::button(over, "HomeBtn", texts.home, {0, -320 + shift}, size, ButtonKind::Secondary,
                        MemberAction(panel, &PassPanel::Home));
    return panel;
}

}  // namespace play
