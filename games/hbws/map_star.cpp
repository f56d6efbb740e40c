/*
 * Turns the stored solution into hint presses, split into a decision and an action. NextBZ reads
 * bzSave at nIndex, compares the step's layer with oldLevel and the click panel, and changes
 * nothing. zxNextBZ carries the result out at once and moves oldLevel or nIndex on. A step that
 * cannot be resolved leaves nIndex where it is, so the hint stops there instead of skipping it.
 */
#include "games/hbws/map_star.h"

#include "engine/core/log.h"
#include "games/hbws/game_control.h"
#include "games/hbws/l_control.h"
#include "games/hbws/l_item_controy.h"
#include "games/hbws/panel_map_control.h"
#include "games/hbws/rules.h"
#include "games/hbws/xs_control.h"

namespace hbws {

engine::Ref<MapStar> MapStar::nInstace;

void MapStar::awake() {
    nInstace.reset(this);
    if (GameControl* game = GameControl::nInstace.get()) game->InitData(*this);
}

void MapStar::start() {
    if (GameControl* game = GameControl::nInstace.get()) game->ShowBlock(*this);
}

MapStar::NextPress MapStar::NextBZ() const {
    NextPress press;
    if (nIndex < 0 || nIndex >= static_cast<int>(bzSave.size())) return press;
    const std::string& step = bzSave[static_cast<std::size_t>(nIndex)];
    const auto layer = StepLayer(step);
    if (!layer) {
        engine::log().warn("黑白无双: hint step {} (\"{}\") names no cell", nIndex + 1, step);
        return press;
    }
    press.layer = *layer;
    // The panel may show another layer than the hint last chose: the player
    // can switch layers by hand between presses.
    const PanelMapControl* panel = PanelMapControl::nInstace.get();
    const bool shown = panel && panel->MapNumber == *layer;
    // Both tests must agree before a tap. With oldLevel still -1, a first step "3_0_4" gives
    // SwitchLayer even when the panel already shows layer 0, so its tap comes on a later press.
    if (*layer != oldLevel || !shown) {
        xsControl* column = xsControl::nInstace.get();
        press.button = column ? column->GetXQ(*layer) : nullptr;
        if (!press.button) {
            engine::log().warn("黑白无双: hint step {} is on layer {}, which has no button", nIndex + 1, *layer);
            return press;
        }
        press.kind = NextPress::Kind::SwitchLayer;
        return press;
    }
    press.cell = panel->GetTry(step);
    if (!press.cell) {
        engine::log().warn("黑白无双: hint step {} (\"{}\") is not on the click panel", nIndex + 1, step);
        return press;
    }
    press.kind = NextPress::Kind::Tap;
    return press;
}

bool MapStar::zxNextBZ() {
    const NextPress press = NextBZ();
    switch (press.kind) {
    case NextPress::Kind::Nothing:
        return false;
    case NextPress::Kind::SwitchLayer:
        press.button->cClick();
        // Without this the next press would choose SwitchLayer again and never reach the tap.
        oldLevel = press.layer;
        if (GameControl* game = GameControl::nInstace.get()) game->SetTSPanelTxt(press.layer);
        return true;
    case NextPress::Kind::Tap:
        // Advanced before the click, so anything the click sets off already sees the following
        // step.
        ++nIndex;
        press.cell->ItemClick();
        return true;
    }
    return false;
}

void MapStar::ClickBZ(const std::string& bzstr) { bzSave.push_back(bzstr); }

}  // namespace hbws
