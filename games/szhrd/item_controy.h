#pragma once
// ItemControy: one tile of the board. Its object is always named by its
// position (dicID) in decimal, and tiles are looked up by that name. It shows
// its number (showID) with digit pictures: below 10 on the child "one" alone,
// from 10 on the child "two" with the tens on "two/two" and the units on
// "two/one". The empty cell (showID −1) is an ordinary tile, hidden.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace szhrd {

class ItemControy : public engine::Component {
public:
    std::string typeName() const override { return "ItemControy"; }

    int dicID = -1;   // the position the tile stands on
    int showID = -1;  // the number it shows; −1 for the empty cell

    engine::Ref<engine::GameObject> one, two;               // the one-digit and two-digit faces
    engine::Ref<engine::Image> oneDigit, tensDigit, unitsDigit;

    // A tap: ignored for a tile not placed yet (dicID −1); otherwise
    // GameControy.Tap, which plays it now or after the running slide.
    void ItemClick();
    // Takes position p: the tile's dicID and its object's name.
    void SetPosition(int p);
    // Shows `number` with the digit pictures under `imgs` (children 0 … 9);
    // −1 makes the tile the hidden empty cell.
    void Show(int number, const engine::GameObject* imgs);
};

}  // namespace szhrd
