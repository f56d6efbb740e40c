#pragma once
// LControl: one layer button of the column: its layer (cNumber), its label
// "Text" ("2 层") and the holder "CubeShow" of its flat map. A press shows
// that layer on the click panel.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace hbws {

class LControl : public engine::Component {
public:
    std::string typeName() const override { return "LControl"; }

    int cNumber = 0;
    engine::Ref<engine::Text> label;           // "Text"
    engine::Ref<engine::GameObject> cubeShow;  // "CubeShow"

    void cClick();
};

}  // namespace hbws
