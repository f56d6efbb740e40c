#pragma once
// MapItem: one cell view of the goal or the board. It keeps the cell's row
// (xindex), column (yindex) and colour (value) and paints its picture: the
// colour's entry of StageControl.ColorList, or HideColor while the board is
// hidden in a blind mode, with the colour's symbol over it while the colour
// symbols are on (none while hidden). A colour with no entry in the list
// shows HideColor and is logged, never read out of range.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace play {
class ColourSymbol;
}

namespace XZPT {

// The symbol drawn on colour `value` (1 to 4): triangle, square, star, plus,
// none of them round like the rotate buttons; -1 outside the colours.
int SymbolOf(int value);

class MapItem : public engine::Component {
public:
    std::string typeName() const override { return "MapItem"; }

    int xindex = 0;  // row
    int yindex = 0;  // column
    int value = 0;   // colour, 1 to 4
    engine::Ref<engine::Image> image;  // the picture it recolours (its object's Image unless set)
    engine::Ref<play::ColourSymbol> symbol;  // its child "Symbol", when it has one

    int Value() const { return value; }

    void Init(int xindex, int yindex, int value);
    void Show(int value);
    void Refresh();

protected:
    void awake() override;
};

}  // namespace XZPT
