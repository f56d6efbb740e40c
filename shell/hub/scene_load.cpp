/*
 * Pages through the hub's cards and switches between the hub and the games. awake collects the
 * pages, and both pager clicks change dicPanelNumber and then call Refresh, which shows one page
 * and hides the others. Launch and ReturnToHub are static and work from the world they are given.
 */
#include "shell/hub/scene_load.h"

#include "analytics/call_umeng.h"
#include "engine/core/world.h"
#include "shell/hub/game_entry.h"
#include "shell/hub/not_destroy.h"
#include "shell/hub/upper_canvas_controy.h"

void SceneLoad::awake() {
    // The pager sits beside the pages under the same parent and must stay visible, so it is left
    // out by name.
    for (engine::GameObject* child : gameObject().children())
        if (child->name() != "fyPanel") btnPanels.emplace_back(child);
    Refresh();
}

void SceneLoad::Refresh() {
    int pages = static_cast<int>(btnPanels.size());
    if (auto* text = nText.get()) text->text = "翻 页:" + std::to_string(dicPanelNumber) + "/" + std::to_string(pages);
    // Page numbers start at 1 and indexes at 0, hence the i + 1.
    for (int i = 0; i < pages; ++i)
        if (auto* page = btnPanels[i].get()) page->setActive(dicPanelNumber == i + 1);
}

void SceneLoad::upPanelClick() {
    // Wraps around: with three pages, going back from 1 shows 3.
    if (dicPanelNumber > 1) --dicPanelNumber;
    else dicPanelNumber = static_cast<int>(btnPanels.size());
    Refresh();
}

void SceneLoad::nextPanelClick() {
    if (dicPanelNumber < static_cast<int>(btnPanels.size())) ++dicPanelNumber;
    else dicPanelNumber = 1;
    Refresh();
}

void SceneLoad::OtherGame() {
    if (auto* upper = UpperCanvasControy::nInstace.get()) upper->ShowOtherGame();
    if (auto* umeng = CallUmeng::Instance.get()) umeng->GameClick(ToString(GameData::GameName::更多游戏));
}

void SceneLoad::Launch(engine::World& world, GameData::GameName game) {
    if (auto* root = NotDestroy::nInstace.get()) root->HidTry(false);
    world.loadScene(static_cast<int>(game));
    GameData::dicGame = game;
    if (LaunchReset reset = LaunchResetOf(game)) reset();
    if (auto* umeng = CallUmeng::Instance.get()) umeng->GameClick(ToString(game));
}

void SceneLoad::ReturnToHub(engine::World& world) {
    if (auto* root = NotDestroy::nInstace.get()) root->HidTry(true);
    world.loadScene(0);
    GameData::dicGame = GameData::GameName::主页面;
}
