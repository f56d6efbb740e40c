#include "games/hbdd/creat_map.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "games/hbdd/board_builder.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/hbdd_identity.h"
#include "games/hbdd/l_item_controy.h"
#include "games/hbdd/map_controy.h"
#include "games/hbdd/level_control.h"
#include "shell/timer/time_manager.h"

#include <algorithm>

namespace hbdd {

std::optional<int> CreatMap::ParseLevelNumber(const std::string& text) { return play::ParseLevelNumber(text); }

void CreatMap::Status(const std::string& text, bool fault) {
    if (fault) engine::log().warn("黑白迭代 creation tool: {}", text);
    else engine::log().info("黑白迭代 creation tool: {}", text);
    if (engine::Text* t = statusText.get()) t->text = text;
}

void CreatMap::CreateMapClick() {
    engine::GameObject* parent = mapParent.get();
    if (!parent) return;
    const auto n = play::ParseTypedNumber(nInput ? nInput->text() : std::string(), kMaxBoardSize);
    if (!n) {
        Status(std::string("边长须为 1 到 ").append(std::to_string(kMaxBoardSize)).append(" 的整数"), true);
        return;
    }
    // A level loaded for a look leaves its target board behind, which would
    // keep the tool out of creation mode: both boards go, and the taps of
    // the old board with them.
    GameControl* game = GameControl::nInstace.get();
    if (game) {
        game->InitMap();
        game->djList.clear();
    } else if (engine::GameObject* old = LiveBoard(parent)) {
        world().destroy(*old);
    }
    if (MapControy* map = MapControy::nInstace.get()) map->InitData(*n);
    // Built at scale 1 as the tool lays it out; the parent is scaled so the
    // board fits the stage however large it is.
    LevelFile layout = MakeLayout(*n, 1, wightCub);
    BuildBoard(*parent, layout, BoardKind::Play);
    const float fit = std::min(1.0f, kBoardSide / (wightCub * static_cast<float>(*n)));
    parent->setLocalScale({fit, fit, 1});
    Status(std::string("已生成 ").append(std::to_string(*n)).append("×").append(std::to_string(*n)).append(" 空白棋盘"),
           false);
}

void CreatMap::LoadLeve() {
    const std::string text = loadInput ? loadInput->text() : std::string();
    const auto level = play::ParseLevelNumber(text);
    if (!level) {
        Status("关卡号须为数字", true);
        return;
    }
    if (GameControl* game = GameControl::nInstace.get()) game->Loadleve(*level);
}

void CreatMap::ShowTool(bool show) {
    gameObject().setActive(show);
    GameControl* game = GameControl::nInstace.get();
    if (!game) return;
    if (!show) {
        game->Loadleve(std::max(game->dicLeve, 1));
        return;
    }
    for (const auto* panel : {&game->gameOver, &game->tsPanel, &game->tgPanel})
        if (engine::GameObject* o = panel->get()) o->setActive(false);
    if (game->nLevelControl) game->nLevelControl->gameObject().setActive(false);
    if (TimeManager* timer = TimeManager::nInstace.get()) timer->StopTime();
    game->InitMap();
    game->djList.clear();
}

std::optional<LevelFile> CreatMap::MadeLevel() const {
    engine::GameObject* board = LiveBoard(mapParent.get());
    GameControl* game = GameControl::nInstace.get();
    if (!board || !game || !game->IsCrete()) return std::nullopt;
    // Taps in effect: undo has taken its taps out of djList already; a cell
    // tapped twice is back as it was.
    std::vector<CellPos> taps;
    for (const engine::Vec2& tap : game->djList) taps.push_back({static_cast<int>(tap.x), static_cast<int>(tap.y)});
    std::vector<CellPos> solution = TapsInEffect(taps);

    LevelFile level = ReadBoard(*board, std::move(solution));
    std::string error;
    auto checked = ParseLevel(WriteLevel(level), error);  // the same checks as loading
    if (!checked) {
        engine::log().error("黑白迭代 creation tool: the board does not make a level: {}", error);
        return std::nullopt;
    }
    // Placed and scaled as the shipped levels are, to fit the stage.
    const LevelFile fitted = MakeLayout(checked->size(), FitScale(checked->size(), kBoardSide), wightCub);
    checked->x = fitted.x;
    checked->y = fitted.y;
    checked->scale = fitted.scale;
    return checked;
}

bool CreatMap::SaveMapClick() {
    const auto number = ParseLevelNumber(loadInput ? loadInput->text() : std::string());
    if (!number) {
        Status(std::string("关卡号须为 1 到 ").append(std::to_string(kMaxSavedLevel)).append(" 的数字"), true);
        return false;
    }
    const auto level = MadeLevel();
    if (!level) {
        Status("没有可保存的棋盘:先生成棋盘", true);
        return false;
    }
    const play::AuthoredSave save = play::SaveAuthoredLevel(world().system<engine::Resources>(), kGame,
                                                             loadInput->text(), WriteLevel(*level));
    if (!save.ok) {
        Status(std::string("保存失败:").append(save.path), true);
        return false;
    }
    Status(std::string("已保存 ").append(save.path), false);
    return true;
}

}  // namespace hbdd
