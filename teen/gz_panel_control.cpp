/*
 * Shows and hides a panel by switching its own object on and off.
 */
#include "teen/gz_panel_control.h"

#include "engine/core/game_object.h"

void GZPanelControl::OpenClick() { gameObject().setActive(true); }
void GZPanelControl::CloseClick() { gameObject().setActive(false); }
