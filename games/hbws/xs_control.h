#pragma once
// xsControl: the column of layer buttons beside the 3D view. Each button
// (LControl, its label "Text", its map holder "CubeShow") shows one layer:
// the top button the highest layer, layer 0 the last button. Each carries a
// flat map of its layer (ShowXS), coloured from the cubes. Buttons beyond
// the block's layers are hidden; the layer on the click panel is highlighted.
// The shown buttons share the column's height, so a block of few layers gets
// larger maps (each at most mapSide across, its cells at most wightCub).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <vector>

namespace hbws {

class LControl;

class xsControl : public engine::Component {
public:
    static engine::Ref<xsControl> nInstace;

    std::string typeName() const override { return "xsControl"; }

    std::vector<engine::Ref<LControl>> btnList;  // top to bottom
    float wightCub = 40;       // the largest cell pitch of a layer map
    float mapSide = 160;       // the widest a map is built
    float columnHeight = 949;  // the column's height, from its top down
    float gap = 18;            // between two buttons: the highlighted one's growth fits in it
    float labelBand = 30;      // the label's band at the top of a button
    float buttonWidth = 180;

    // Builds the maps of a block nNumber cubes across in yCount layers.
    void CreateMapClick(int nNumber, int yCount);
    // Recolours every layer map.
    void InitUI();
    // Every button back to its size, `dicTry` (when given) a little larger.
    void InitUI(const LControl* dicTry);
    // The shown button of layer nLevel, or nullptr.
    LControl* GetXQ(int nLevel) const;
    // Hides every button and destroys its map.
    void ClearMaps();

protected:
    void awake() override;
};

}  // namespace hbws
