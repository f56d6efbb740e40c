#pragma once
// GameInstaller: the board's services on the scene's container object — the
// ten signals with their triggers, then the single instances (each bound as
// itself and as the hooks it offers), in the order their start-up hooks must
// run: the level manager before the menu reads the number of levels, the
// game controller before a level can be picked.
#include "engine/core/component.h"
#include "engine/di/installer.h"
#include "games/slidebox/audio/audio_player.h"
#include "games/slidebox/field/game_field_manager.h"

namespace slidebox {

class GameInstaller : public engine::Component, public engine::di::Installer {
public:
    struct SceneSettings {
        GameFieldManager::SceneObjSettings gameFieldManager;
        AudioPlayer::SceneObjSettings audioPlayer;
    };
    SceneSettings settings;

    void InstallBindings(engine::di::Container& container) override;
    std::string typeName() const override { return "GameInstaller"; }
};

}  // namespace slidebox
