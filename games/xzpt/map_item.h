#pragma once
// MapItem: one cell view of the goal or the board. It keeps the cell's row
// (xindex), column (yindex) and colour (value) and paints its picture: the
// colour's entry of StageControl.ColorList, or HideColor while the board is
// hidden in a blind mode. A colour with no entry in the list shows HideColor
// and is logged, never read out of range.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace XZPT {

class MapItem : public engine::Component {
public:
    std::string typeName() const override { return "MapItem"; }

    int xindex = 0;  // row
    int yindex = 0;  // column
    int value = 0;   // colour, 1 to 4
    engine::Ref<engine::Image> image;  // the picture it recolours (its object's Image unless set)

    int Value() const { return value; }

    void Init(int xindex, int yindex, int value);
    void Show(int value);
    void Refresh();

protected:
    void awake() override;
};

}  // namespace XZPT
