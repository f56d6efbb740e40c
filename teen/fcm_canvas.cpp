#include "teen/fcm_canvas.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "shell/feedback/feedback_widgets.h"
#include "shell/ui/widgets.h"
#include "teen/fcm_canvas_parts.h"
#include "teen/fcm_not_destroy.h"
#include "teen/is_jud_night.h"
#include "teen/panel_controy.h"
#include "teen/time_jud.h"

using engine::GameObject;

namespace {

// The remaining-time notice: a pill near the top that lets taps through.
void BuildNoticePanel(GameObject& root, PanelControy& control) {
    GameObject& panel = widgets::node(root, "Panel8", {0, 440}, {560, 100});
    auto& script = panel.addComponent<Panel8Script>();
    auto& pill = widgets::rect(panel, "Pill", {0, 0}, {560, 100}, engine::Color::rgb(0x2B2D42, 0.92f));
    pill.shape.shape = engine::Shape::RoundedRect;
    pill.shape.cornerRadius = 50;
    pill.raycastTarget = false;
    auto& text = widgets::label(panel, "TimeText", "", {0, 0}, {520, 80}, theme::bodySize, theme::onPrimary, true);
    script.timeText.reset(&text);
    control.Panel8.reset(&panel);
    panel.setActive(false);
}

// The teen-mode button, shown while teen mode is on and no notice is up: it
// opens the settings. It stays over every screen, so it keeps to a slim strip
// at the top centre, above every title (the corners hold the games' home,
// sound and bottom-row buttons).
void BuildNSNButton(GameObject& root, PanelControy& control) {
    engine::Ref<PanelControy> ref(control);
    engine::Button& btn = widgets::button(root, "PanelNSNBtn", "青少年模式", {0, 621}, {170, 36},
                                          widgets::ButtonKind::Secondary, [ref] {
                                              if (auto* c = ref.get()) c->ShowPanel4(true);
                                          });
    btn.gameObject().find("Text")->getComponent<engine::Text>()->fontSize = theme::captionSize;
    control.PanelNSNBtn.reset(&btn.gameObject());
    btn.gameObject().setActive(false);
}

}  // namespace

GameObject& BuildFcmCanvas(engine::World& world, GameObject*) {
    GameObject& root = engine::createCanvas(world, "FCM_Canvas", kFcmCanvasSortOrder).gameObject();
    root.addComponent<FCMNotDestroy>();  // first: a second overlay is gone before its other parts wake
    auto& control = root.addComponent<PanelControy>();
    root.addComponent<TimeJud>();
    root.addComponent<IsJudNight>();

    // Back to front: a later panel draws over an earlier one; the lock and
    // the help popup come last.
    BuildNSNButton(root, control);
    fcm_parts::BuildOfferPanels(root, control);     // Panel1, Panel2, GZPanel
    fcm_parts::BuildPasswordPanels(root, control);  // Panel3, Panel4, Panel5, Panel6
    BuildNoticePanel(root, control);
    fcm_parts::BuildLockPanel(root, control);  // Panel7
    GameObject& popup = BuildMessagePanel(root, "PanelTS");
    // The reset help is a long paragraph: the popup's text takes the card above its button and shrinks to fit.
    GameObject& popupBody = *popup.find("Body");
    engine::placeRect(popupBody, {0, 40}, {520, 270});
    popupBody.getComponent<engine::Text>()->minFontSize = theme::captionSize - 2;
    control.PanelTS.reset(popup.getComponent<PanelTSScript>());
    return root;
}

void RegisterFcmCanvas(engine::Resources& resources) { resources.registerPrefab("FCM_Canvas", BuildFcmCanvas); }
