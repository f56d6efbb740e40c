#include "games/slidebox/menu/menu_events.h"

#include "shell/hub/scene_load.h"

namespace slidebox {

void MenuEvents::BtnRateYes() {
    OnBtnRateYes.Fire();
    SceneLoad::ReturnToHub(world());
}

void MenuEvents::onDestroy() {
    if (OnSavePH) OnSavePH();
}

}  // namespace slidebox
