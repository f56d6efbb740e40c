/*
 * Shows a short text that floats up and disappears, reachable from anywhere through the static
 * Show. awake publishes the instance and records the text's starting place, so it must run before
 * the first Show; until then Show just logs a warning.
 */
#include "shell/feedback/not_panel_anima.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "shell/feedback/anima.h"

engine::Ref<NotPanelAnima> NotPanelAnima::nInstace;

namespace {
// Every toast floats under this tag, so a new one ends the float of the last.
constexpr const char* kToastFloat = "text1";
}  // namespace

void NotPanelAnima::awake() {
    nInstace.reset(this);
    if (auto* text = animaText.get())
        starPosition = text->gameObject().position();
    else
        engine::log().error("NotPanelAnima on '{}' has no text to show", gameObject().path());
}

void NotPanelAnima::Show(const std::string& text) {
    if (NotPanelAnima* toast = nInstace.get()) toast->ShowText1(text);
    else engine::log().warn("no toast to show \"{}\"", text);
}

void NotPanelAnima::ShowText1(const std::string& nTxt) {
    auto* text = animaText.get();
    if (!text) {
        engine::log().warn("toast without a text; not shown: {}", nTxt);
        return;
    }
    text->text = nTxt;
    engine::GameObject& object = text->gameObject();
    // An earlier float may have left the text raised, and the animation moves it from wherever it
    // stands, so it goes back to the start first.
    object.setPosition(starPosition);
    object.setActive(true);
    object.setLocalScale(engine::Vec3::one());
    Anima::ShowAnima1(object, kToastFloat);
}
