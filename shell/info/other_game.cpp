/*
 * Hands the recommended games, already sorted by weight, to the panel's ready-made slots; if none
 * are known yet, it fills nothing.
 */
#include "shell/info/other_game.h"

#include "engine/core/log.h"
#include "shell/info/info_control.h"
#include "shell/info/other_game_item.h"

#include <vector>

void OtherGame::Init() {
    auto* info = InfoControl::Instance.get();
    if (!info || !ItemParent) return;
    // A copy: filling an item may run other code before the loop ends.
    const std::vector<RecomData> games = info->RcmList();
    // Slots beyond the last game are not touched, and games beyond the last slot are left out.
    for (std::size_t i = 0; i < games.size() && i < ItemParent->childCount(); ++i) {
        engine::GameObject& child = ItemParent->child(i);
        if (auto* item = child.getComponent<OtherGameItem>()) item->InitData(games[i]);
        else engine::log().warn("more-games slot {} has no OtherGameItem", child.path());
    }
}

void OtherGame::CloseClick() { gameObject().setActive(false); }
