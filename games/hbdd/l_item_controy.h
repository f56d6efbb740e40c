#pragma once
// lItemControy: one cell of a 黑白迭代 board, on the target board and the
// play board alike. It knows its board position and colour; a tap on a
// play-board cell is recorded, flips the cell and its neighbours and tests
// for a pass. Target-board cells only show their colour.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"

namespace hbdd {

class lItemControy : public engine::Component {
public:
    static constexpr engine::Color kBlack = engine::Color::rgb(0x23252F);
    static constexpr engine::Color kWhite = engine::Color::rgb(0xFFFFFF);

    std::string typeName() const override { return "lItemControy"; }

    engine::Vec2 dicPosition;  // x = column, y = row, from 0 (whole numbers)
    bool isDiscolour = false;  // true = black
    bool isClick = false;      // a play-board cell (taps count)
    engine::Ref<engine::Image> cellImage;  // tinted to the colour
    engine::Ref<engine::Button> cellButton;

    // The cell's tap handler.
    void ItemClick();
    // Black ↔ white, with the tint.
    void fzType();
    // White.
    void InitClick();
    // Sets the position and names the object "x_y" (column 2, row 0: "2_0").
    void InitData(engine::Vec2 nPosition);
    // Flips this cell and its neighbours again (undo).
    void cxClick();

    // Sets the colour and tints the image to match.
    void SetDiscolour(bool black);
    // Play cells react to taps; target cells keep their look under the finger.
    void SetClickable(bool clickable);

protected:
    // Registers the cell with the board maps once the board has been set up.
    void start() override;
};

}  // namespace hbdd
