#include "games/slidebox/scene/slidebox_scene.h"

#include "engine/audio/audio_source.h"
#include "engine/di/scene_context.h"
#include "engine/render/camera.h"
#include "engine/res/resources.h"
#include "games/slidebox/field/templates.h"
#include "games/slidebox/installers/game_installer.h"
#include "games/slidebox/installers/game_settings_installer.h"
#include "games/slidebox/installers/leader_board_settings_installer.h"
#include "games/slidebox/installers/menu_installer.h"
#include "games/slidebox/installers/menu_setting_installer.h"
#include "games/slidebox/installers/sharing_settings_installer.h"
#include "games/slidebox/menu/slidebox_ui.h"
#include "shell/ui/theme.h"

namespace slidebox {

void BuildSlideboxScene(engine::World& world) {
    // The container's object is the scene's first root: roots are destroyed
    // in order when the scene ends, so the services are disposed while the
    // board and the screens they refer to still exist.
    engine::GameObject& contextObject = world.createObject("SceneContext");
    auto& context = contextObject.addComponent<engine::di::SceneContext>();
    auto& gameInstaller = contextObject.addComponent<GameInstaller>();
    auto& menuInstaller = contextObject.addComponent<MenuInstaller>();

    engine::GameObject& cameraObject = world.createObject("Main Camera");
    cameraObject.setLocalPosition({0, 0, -10});
    auto& camera = cameraObject.addComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kBoardCameraSize;
    camera.backgroundColor = theme::background;

    engine::GameObject& audioObject = world.createObject("AudioPlayer");
    auto& audioSource = audioObject.addComponent<engine::AudioSource>();

    const SlideboxUi ui = BuildSlideboxUi(world);

    const engine::Resources* resources = world.system<engine::Resources>();
    auto gameSettings = GameSettingsInstaller::Load(resources);
    SetBoardTemplates(gameSettings->gameFieldManager);

    gameInstaller.settings.gameFieldManager.topObj = ui.topObj;
    gameInstaller.settings.audioPlayer.audioSource = &audioSource;
    menuInstaller.settings.menuHandler = ui.menuHandler;
    menuInstaller.settings.btnSoundCtrl = ui.btnSoundCtrl;
    menuInstaller.settings.states = {ui.preInGame, ui.inGame, ui.levelComplete, ui.levelChoose};

    // Settings first (they only bind records), then the board's services, then
    // the screens': start-up hooks run in that binding order.
    context.AddInstaller(std::move(gameSettings));
    context.AddInstaller(MenuSettingInstaller::Load(resources));
    context.AddInstaller(LeaderBoardSettingsInstaller::Load(resources));
    context.AddInstaller(SharingSettingsInstaller::Load(resources));
    context.AddInstaller(gameInstaller);
    context.AddInstaller(menuInstaller);
}

}  // namespace slidebox
