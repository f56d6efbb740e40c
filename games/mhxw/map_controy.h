#pragma once
// MapControy: one board, on the root of the board object (rows, cells, a
// tile in each cell, and MovePosition, the moving parent of a slide). It
// names its rows "y", cells "x" and tiles "x_y", deals the colours a frame
// after it is made, hides and shows them, slides a row or a column (0.3 s,
// wrapping round) and judges the board. The latest board is nInstace.
//
// A slide at a time: a swipe while one runs is refused (the tiles under
// MovePosition lie in no cell), and what must see the board still (a submit,
// a peek) waits for the slide's end (WhenStill). Once the board is passed it
// takes no more slides. MovePosition is part of the board, so a board
// destroyed mid-slide takes the slide with it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "games/mhxw/mhxw_config.h"
#include "games/mhxw/rules.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace mhxw {

class ImgControy;
class ItemControy;

class MapControy : public engine::Component {
public:
    static engine::Ref<MapControy> nInstace;
    // The slide's length.
    static constexpr float kSlideSeconds = 0.3f;

    std::string typeName() const override { return "MapControy"; }

    std::int32_t mapLength = 4;                  // n
    std::vector<engine::Ref<ItemControy>> items;  // the cells, [x, y] through item()
    std::vector<engine::Ref<ImgControy>> imgs;    // the tiles, row by row as found at creation
    engine::Ref<engine::GameObject> MovePosition;
    float dic = 0;                                // the cell pitch (world units)

    ItemControy* item(int x, int y) const;

    // Deals colorNumber tiles of each colour at random (again while the deal
    // comes out solved).
    void InitColor(int colorNumber);
    // true: every tile shows the hidden grey; false: its true colour.
    void ShowMTColor(bool isShow);
    // Starts sliding the tile's row or column one cell `nFX`; refused while
    // another slide runs or once the board is passed.
    void MoveImag(ImgControy& nItem, GameConfig::fx nFX);
    // Lays the moved tiles into their cells; in practice a solved board passes.
    void MoveOver(const std::vector<engine::Ref<ImgControy>>& moveImgs, GameConfig::fx nFX);
    // Every row one colour (colour numbers compared, each cell's one tile read).
    bool IsPass() const;

    // The colours as they lie: each cell's one tile's colour number
    // (kUncoloured where a cell holds no tile or two).
    Board ReadBoard() const;
    bool sliding() const { return sliding_; }
    // Runs `action` now, or at the end of the running slide.
    void WhenStill(std::function<void()> action);
    // The board was passed: no more slides, submits or peeks.
    bool isOver = false;
    bool colorsHidden() const { return hidden_; }
    // The colour number of the cell's one tile; kUncoloured when it holds none or two.
    static int OnlyTileColour(const ItemControy& cell);

protected:
    void awake() override;
    void start() override;

private:
    bool sliding_ = false;
    bool hidden_ = false;
    std::vector<std::function<void()>> afterSlide_;
};

}  // namespace mhxw
