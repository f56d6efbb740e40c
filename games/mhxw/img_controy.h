#pragma once
// ImgControy: one tile. It carries its true colour (pdColor, and its colour
// number, by which tiles are compared) and shows that colour, with its
// symbol when the colour symbols are on, or the hidden grey (no symbol).
// SwipeOf says how a press and release slide (the board takes them, see
// MapControy): a release at least `distance` canvas units from the press
// (at any window size) slides the row when the move was mostly sideways,
// else the column (a perfect diagonal counts as vertical), y up.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "games/mhxw/mhxw_config.h"

#include <cstdint>

namespace play {
class ColourSymbol;
}

namespace mhxw {

class ItemControy;

class ImgControy : public engine::Component {
public:
    std::string typeName() const override { return "ImgControy"; }

    std::int32_t coordinateX = 0;  // the cell it lies in
    std::int32_t coordinateY = 0;
    engine::Color pdColor;         // the true colour
    int colorIndex = -1;           // its number in GameControy.nLolor; -1 before the deal
    engine::Ref<engine::Image> image;         // the tile's face
    engine::Ref<play::ColourSymbol> symbol;  // the colour's symbol on the face

    // The way a press at `down` and a release at `up` (canvas units, y up)
    // slide, or false when they lie less than `distance` apart.
    static bool SwipeOf(engine::Vec2 down, engine::Vec2 up, float distance, GameConfig::fx& direction);

    // Gives the tile colour number `index` of the palette (pdColor) and shows it.
    void SetColor(int index);
    // Tints the tile without changing its true colour.
    void ShowColor(engine::Color nColor);
    // Shows the true colour / the hidden grey (GameControy.mtColor).
    void SetPDColor();
    void SetMTColor();
    // Lays the tile into `nItem`: its child at the cell's centre, with its coordinates.
    void SetTarget(ItemControy& nItem);
};

}  // namespace mhxw
