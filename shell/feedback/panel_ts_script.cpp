/*
 * Fills a panel's body text before activating it, so the old message never flashes; without a text
 * the panel still opens.
 */
#include "shell/feedback/panel_ts_script.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

void PanelTSScript::ShowPanel(const std::string& nBody) {
    if (auto* t = nTxt.get())
        t->text = nBody;
    else
        engine::log().warn("message panel '{}' has no body text", gameObject().path());
    gameObject().setActive(true);
}

void PanelTSScript::HidPanel() { gameObject().setActive(false); }
