#pragma once
// CreatPanel: builds the click panel of one layer under its own object: the
// grid "Map" (PanelMapControl) of N rows "HItem" of N cells, cell (row r,
// index c) standing for the cube (c, layer, r) and named "c_layer_r", at
// wightCub × (c, r), the grid centred. The previous panel goes.
#include "engine/core/component.h"

namespace hbws {

class CreatPanel : public engine::Component {
public:
    std::string typeName() const override { return "CreatPanel"; }

    float wightCub = 81;  // cell pitch, canvas units
    float fitSide = 486;  // a panel wider than this is built at a smaller pitch

    // The panel for layer y of a block nNumber cubes across.
    void CreateMapClick(int nNumber, int y);
    // The pitch a panel of n cells is built at.
    float PitchFor(int n) const;
    // Destroys the panel shown.
    void Clear();
};

}  // namespace hbws
