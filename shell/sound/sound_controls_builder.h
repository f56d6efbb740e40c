#pragma once
// Builds the app's sound service on the persistent root: the SoundControl
// (object "SoundControl", with the clips of the resource folder "Sounds") and
// its four switch buttons, round icons in the hub's top-right corner under
// `hubOnly` (so they hide while a game is played):
//   <hubOnly>/SoundBtns/CleanMusicBtn, …/PlayerMusicBtn, …/CleanSoundBtn, …/PlayerSoundBtn
// Runs inside the scene builder's batch, so the SoundControl wakes with its
// fields set.
#include "engine/core/game_object.h"

#include <string>
#include <vector>

class SoundControl;

// The clips the app ships, by resource path.
const std::vector<std::string>& SoundClipPaths();

SoundControl& BuildSoundControls(engine::GameObject& persistentRoot, engine::GameObject& hubOnly);
