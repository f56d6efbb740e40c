#pragma once
// Builders for the shared feedback UI in the app's look.
#include "engine/core/game_object.h"

#include <string>

// The toast, under a canvas (the persistent root, so every scene can show it):
// "Toast" (NotPanelAnima, published as NotPanelAnima::nInstace) with the
// floating pill "Toast/Text", hidden until a toast is shown. Build it after
// the root's other children so it draws over their panels. Returns "Toast".
engine::GameObject& BuildToast(engine::GameObject& persistentCanvasRoot);

// A message panel (PanelTSScript) filling `parent`: a scrim, a card with the
// body text "Body" and a close button "CloseBtn" that hides it; hidden until
// ShowPanel.
engine::GameObject& BuildMessagePanel(engine::GameObject& parent, const std::string& name = "MsgPanel");
