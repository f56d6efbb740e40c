/*
 * Runs the scene from menu to board to result. A game start reads the size and mode from
 * GameConfig, so both must be set before StarGame is called. It checks that a template and enough
 * distinct colours exist before it touches the old board, then switches the panels and builds the
 * new board under mapParent. The board reports a practice pass back through GamePass.
 */
#include "games/mhxw/game_controy.h"

#include "ads/ads_control.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "games/mhxw/map_controy.h"
#include "games/mhxw/mhxw_config.h"
#include "games/mhxw/mt_panel_control.h"
#include "games/mhxw/over_control.h"
#include "shell/play/hub_exit.h"
#include "shell/timer/time_manager.h"

#include <algorithm>

namespace mhxw {

engine::Ref<GameControy> GameControy::nInstace;

namespace detail_game {

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace detail_game

using namespace detail_game;

void GameControy::awake() {
    nInstace.reset(this);
    // Only logs. A palette too poor for the largest board may still do for a smaller one, and
    // StarGame checks again for the chosen size.
    if (!CanColour(kMaxBoardSize))
        engine::log().error("摸黑校位: the palette holds {} colours with no two alike needed for {}×{} boards",
                            kMaxBoardSize, kMaxBoardSize, kMaxBoardSize);
}

// Before the first frame, once every component of the scene is awake (the
// board's creation starts the scene's play timer).
void GameControy::start() { InitUI(); }

void GameControy::InitUI() {
    if (GameConfig::nMS != GameConfig::ms::未选择) StarGame();
    else setActive(StarPanel, true);
}

// Only the first n colours are compared, each pair once: six comparisons for n = 4 when all
// differ. A repeat further on does not matter to this size.
bool GameControy::CanColour(int n) const {
    if (n < 1 || static_cast<int>(nLolor.size()) < n) return false;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (nLolor[static_cast<std::size_t>(i)] == nLolor[static_cast<std::size_t>(j)]) return false;
    return true;
}

const BoardTemplate* GameControy::TemplateOf(int n) const {
    for (const BoardTemplate* t : {&map4, &map6, &map8})
        if (t->n == n) return t;
    return nullptr;
}

engine::Color GameControy::GetColor(int colorIndex) const {
    // The size is cast to int so that a negative index, such as the -1 of an undealt tile, is
    // caught and not turned into a huge unsigned number.
    if (colorIndex < 0 || colorIndex >= static_cast<int>(nLolor.size())) {
        engine::log().error("摸黑校位: there is no colour {} in a palette of {}", colorIndex, nLolor.size());
        return mtColor;
    }
    return nLolor[static_cast<std::size_t>(colorIndex)];
}

void GameControy::StarGame() {
    const int n = GameConfig::gzNumer;
    const BoardTemplate* board = TemplateOf(n);
    // Tested before anything changes, so a refused start leaves the old board and the strips as
    // they were.
    if (!board || !CanColour(n)) {
        engine::log().error("摸黑校位: no {}×{} board can be dealt ({}); the menu stays", n, n,
                            board ? "the palette has too few distinct colours" : "there is no such template");
        setActive(StarPanel, true);
        return;
    }
    const bool practice = GameConfig::nMS == GameConfig::ms::试炼;
    setActive(csPanel, practice);
    if (MTPanelControl* blind = mtPanel.get()) {
        blind->gameObject().setActive(!practice);
        if (!practice) blind->ShowMpckImgPanel();
    }
    engine::GameObject* parent = mapParent.get();
    // The old board must go before the new one is built under the same parent. A child already
    // destroyed can still be listed, so it is skipped.
    if (parent)
        for (engine::GameObject* old : parent->children())
            if (!old->destroyed()) world().destroy(*old);
    setActive(StarPanel, false);
    if (OverControl* over = nOverControl.get()) over->gameObject().setActive(false);
    if (parent) BuildBoard(*parent, *board);
}

// The board is left under the menu; the next start that succeeds destroys it.
void GameControy::ReturnClick() {
    setActive(StarPanel, true);
    if (OverControl* over = nOverControl.get()) over->gameObject().setActive(false);
    if (TimeManager* timer = TimeManager::nInstace.get()) timer->StopTime();
}

void GameControy::HomeClick() {
    if (play::HubExit* exit = hubExit.get()) exit->Leave();
    else engine::log().error("摸黑校位: the scene has no way home");
}

void GameControy::GamePass() {
    // Set first, so that the board refuses swipes by the time the result panel opens.
    if (MapControy* map = MapControy::nInstace.get()) map->isOver = true;
    if (OverControl* over = nOverControl.get()) over->ShowOverPanel();
    if (AdsControl* ads = AdsControl::Instance.get()) ads->ShowInsert(nullptr);
}

}  // namespace mhxw
