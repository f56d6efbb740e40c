#pragma once
// Builders of the advert lock: the unlock dialog of a scene, a lock button,
// and the hub's locked extra (the puzzle guide).
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <string>

class LockButton;
class LockControl;

// The scene's unlock dialog under `canvas`: "LockControl" with the dialog
// "LockPanel" (title, Body, "UnlockBtn", "CloseBtn"). Build it after the
// scene's other UI so it draws over it.
LockControl& BuildLockControl(engine::GameObject& canvas);

// A button in the app's look with a padlock ("Lock") in its corner, locked
// under `lockKey`. Listen on the LockButton's onClick, not the Button's.
LockButton& BuildLockButton(engine::GameObject& parent, const std::string& name, const std::string& text,
                            engine::Vec2 pos, engine::Vec2 size, const std::string& lockKey);

// The hub's puzzle guide: "Canvas/Header/GuideBtn", locked until one
// rewarded video has been watched; unlocked, it opens the tip panel with the
// guide. Also builds the hub's unlock dialog.
void BuildHubGuideLock(engine::GameObject& hubCanvas);
