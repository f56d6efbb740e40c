#pragma once
// The dialog panels of the teen-mode overlay, in the app's look.
#include "engine/core/game_object.h"
#include "teen/fcm_panels.h"
#include "teen/panel_controy.h"

namespace fcm_parts {

void BuildOfferPanels(engine::GameObject& root, PanelControy& control);     // Panel1, Panel2, GZPanel
void BuildPasswordPanels(engine::GameObject& root, PanelControy& control);  // Panel3 to Panel6
void BuildLockPanel(engine::GameObject& root, PanelControy& control);       // Panel7

}  // namespace fcm_parts
