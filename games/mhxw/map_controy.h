#pragma once
// MapControy: one board, on the root of the board object (rows, cells, a
// tile in each cell, and MovePosition, the moving parent of a slide). It
// names its rows "y", cells "x" and tiles "x_y", deals the colours a frame
// after it is made, hides and shows them, slides a row or a column (0.3 s,
// wrapping round) and judges the board. The latest board is nInstace.
//
// The board takes the swipes: a press and release anywhere on it (on a
// tile or, mid-slide, on the cell a tile has left) slides the row or column
// of the cell pressed, as ImgControy::SwipeOf reads the move. A slide at a
// time: a swipe made while one runs waits and plays after it (the tiles under
// MovePosition lie in no cell meanwhile), in the order made, and what must see
// the board still (a submit, a peek) waits its turn among them (WhenStill).
// In a contest no swipe plays while the colours show (before start, after a
// peek): it is refused with a toast, so a contest is always pushed blind.
// Once the board is passed it takes no more slides. MovePosition is part of
// the board, so a board destroyed mid-slide takes its slide and the swipes
// waiting with it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "games/mhxw/mhxw_config.h"
#include "games/mhxw/rules.h"
#include "shell/play/move_queue.h"

#include <cstdint>
#include <functional>
#include <optional>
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

    // The toast of a swipe refused before start (旋转拼图's blind mode says the same).
    static constexpr const char* kBlindFirst = "盲推模式下点击开始盲推后才能操作！";

    std::int32_t mapLength = 4;                  // n
    std::vector<engine::Ref<ItemControy>> items;  // the cells, [x, y] through item()
    std::vector<engine::Ref<ImgControy>> imgs;    // the tiles, row by row as found at creation
    engine::Ref<engine::GameObject> MovePosition;
    float dic = 0;                                // the cell pitch (world units)
    std::int32_t movedistance = 20;               // canvas units from press to release that make a swipe
    engine::Vec2 downPosition;                    // the press, canvas units

    ItemControy* item(int x, int y) const;

    // Deals colorNumber tiles of each colour at random (again while the deal
    // comes out solved).
    void InitColor(int colorNumber);
    // true: every tile shows the hidden grey; false: its true colour.
    void ShowMTColor(bool isShow);
    unsigned pointerEvents() const override { return engine::kPointerDown | engine::kPointerUp; }
    void onPointerDown(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    // The cell whose square holds the canvas point, if any.
    std::optional<CellPos> CellAt(engine::Vec2 canvasPoint) const;
    // A player's swipe on `cell`: it slides when its turn comes (now, or once
    // the slides before it are over), unless a contest shows its colours.
    void Swipe(CellPos cell, GameConfig::fx nFX);
    // Starts sliding the tile's row or column one cell `nFX`; refused (false)
    // while another slide runs or once the board is passed.
    bool MoveImag(ImgControy& nItem, GameConfig::fx nFX);
    // Lays the moved tiles into their cells; in practice a solved board passes.
    void MoveOver(const std::vector<engine::Ref<ImgControy>>& moveImgs, GameConfig::fx nFX);
    // Every row one colour (colour numbers compared, each cell's one tile read).
    bool IsPass() const;

    // The colours as they lie: each cell's one tile's colour number
    // (kUncoloured where a cell holds no tile or two).
    Board ReadBoard() const;
    bool sliding() const { return sliding_; }
    // Swipes made and not yet begun.
    std::size_t waitingSwipes() const { return moves_.waiting(); }
    // Runs `action` now, or once the running slide and the swipes made before it are over.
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
    // The swipe's slide when its turn comes; false when none starts.
    bool PlaySwipe(CellPos cell, GameConfig::fx nFX);
    engine::Vec2 canvasPoint(engine::Vec2 window) const;

    bool sliding_ = false;
    bool hidden_ = false;
    play::MoveQueue moves_;
};

}  // namespace mhxw
