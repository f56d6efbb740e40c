#include "games/slidebox/menu/menu_events.h"

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "shell/hub/scene_load.h"

namespace slidebox {

void MenuEvents::BtnRateYes() {
    OnBtnRateYes.Fire();
    BtnHub();
}

void MenuEvents::BtnHub() {
    if (leaving_) return;
    leaving_ = true;
    SceneLoad::ReturnToHub(world());
}

void MenuEvents::update() {
    auto* events = world().system<engine::EventSystem>();
    if (events && events->keyPressed("Escape")) BtnHub();
}

void MenuEvents::onDestroy() {
    if (OnSavePH) OnSavePH();
}

}  // namespace slidebox
