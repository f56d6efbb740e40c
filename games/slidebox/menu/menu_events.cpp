#include "games/slidebox/menu/menu_events.h"

#include "shell/hub/scene_load.h"

namespace slidebox {

void MenuEvents::BtnRateYes() { OnBtnRateYes.Fire(); }

void MenuEvents::BtnHub() {
    if (play::HubExit* exit = hubExit.get()) exit->Leave();
    else SceneLoad::ReturnToHub(world());  // the screens alone, without the scene's frame
}

void MenuEvents::onDestroy() {
    if (OnSavePH) OnSavePH();
}

}  // namespace slidebox
