#pragma once
// The board's scene templates, kept inactive under a hidden "Templates"
// object: the pools clone them. Procedural art: rounded squares with white
// arrows, five-pointed stars, ring teleports with a circling light.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "games/slidebox/field/material.h"

namespace slidebox {

struct SlideboxTemplates {
    engine::GameObject* root = nullptr;  // "Templates", inactive
    engine::GameObject* square = nullptr;
    engine::GameObject* cell = nullptr;
    engine::GameObject* dirChanger = nullptr;
    engine::GameObject* colorChanger = nullptr;
    engine::GameObject* star = nullptr;
    engine::GameObject* teleport = nullptr;
    MaterialPtr emptyCellMat;
    MaterialPtr blockedCellMat;
};

// Builds the templates in the current scene. Every template is one world
// unit across (cells are 1 × 1); the triggers are smaller than a cell so
// neighbours never overlap and an entry is reported once.
SlideboxTemplates BuildSlideboxTemplates(engine::World& world);

}  // namespace slidebox
