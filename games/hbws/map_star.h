#pragma once
// MapStar: on the root of a 黑白无双 block (a level, or the tool's block).
// It holds the block's size and its stored solution (the click cells to tap,
// by name), and plays that solution one press at a time for the hint: a
// press first switches the click panel to the next step's layer when it
// does not show it, and taps the step's cell when it does. nInstace is the
// most recently created block's.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

namespace hbws {

class LControl;
class lItemControy;

class MapStar : public engine::Component {
public:
    static engine::Ref<MapStar> nInstace;

    std::string typeName() const override { return "MapStar"; }

    engine::Vec3 mapSize;              // x, layers, z (whole numbers)
    std::vector<std::string> bzSave;   // the stored solution: click cell names, in order
    int nIndex = 0;                    // the next step to play
    int oldLevel = -1;                 // the layer the hint last switched to

    // What the next press of the hint's button does.
    struct NextPress {
        enum class Kind { Nothing, SwitchLayer, Tap };
        Kind kind = Kind::Nothing;
        int layer = -1;
        LControl* button = nullptr;   // SwitchLayer: the layer's button
        lItemControy* cell = nullptr;  // Tap: the step's click cell
    };
    // Nothing once every step is played, or when the step names no cell, its
    // layer has no button or its cell is not on the click panel.
    NextPress NextBZ() const;
    // Plays the next press; false (nothing done) when there is none.
    bool zxNextBZ();
    // Records a tap made while the level-making tool is on.
    void ClickBZ(const std::string& bzstr);

protected:
    void awake() override;
    // Builds the layer maps once every cube has registered.
    void start() override;
};

}  // namespace hbws
