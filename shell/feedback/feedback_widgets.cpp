#include "shell/feedback/feedback_widgets.h"

#include "engine/core/world.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/feedback/panel_ts_script.h"
#include "shell/ui/widgets.h"

namespace {
// The toast's place: the middle of the lower third of the 1280-unit canvas;
// it floats up by Anima::UpNumber from there, staying below the centre.
constexpr engine::Vec2 kToastAt{0, -420};
constexpr engine::Vec2 kPillSize{600, 92};
constexpr engine::Color kPillColor = engine::Color::rgb(0x2B2D42, 0.92f);
}  // namespace

engine::GameObject& BuildToast(engine::GameObject& persistentCanvasRoot) {
    // The holder stays shown so the toast is published as soon as it exists;
    // only the pill inside is shown and hidden.
    engine::GameObject& holder = widgets::node(persistentCanvasRoot, "Toast", kToastAt, kPillSize);
    auto& toast = holder.addComponent<NotPanelAnima>();

    auto& pill = widgets::rect(holder, "Text", {0, 0}, kPillSize, kPillColor);
    pill.shape.shape = engine::Shape::RoundedRect;
    pill.shape.cornerRadius = kPillSize.y / 2;
    pill.raycastTarget = false;  // a toast never takes the taps meant for what lies below

    // The text shares the pill's object, so both float and hide together.
    engine::GameObject& object = pill.gameObject();
    auto& text = object.addComponent<engine::Text>();
    text.fontSize = theme::bodySize;
    // Short prompts sit on one line; a long one wraps and shrinks to stay on the pill.
    text.minFontSize = theme::captionSize - 4;
    text.setColor(theme::onPrimary);
    text.raycastTarget = false;
    toast.animaText.reset(&text);
    object.setActive(false);
    return holder;
}

engine::GameObject& BuildMessagePanel(engine::GameObject& parent, const std::string& name) {
    constexpr engine::Vec2 kCard{600, 480};
    engine::GameObject& panel = widgets::dialog(parent, name, kCard);
    panel.find("title")->setActive(false);  // a message panel is its body text alone
    auto& script = panel.addComponent<PanelTSScript>();
    script.nTxt.reset(panel.find("Body")->getComponent<engine::Text>());
    engine::Ref<PanelTSScript> ref(script);
    widgets::button(panel, "CloseBtn", "知道了", {0, -kCard.y / 2 + 90}, {260, theme::buttonHeight},
                    widgets::ButtonKind::Primary, [ref] {
                        if (auto* s = ref.get()) s->HidPanel();
                    });
    return panel;
}
