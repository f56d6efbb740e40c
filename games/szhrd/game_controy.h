#pragma once
// GameControy: the board in play. InitData(n) starts size n: the clock, a
// copy of the template "Panel" + n under "GZPanel", the background, the tiles
// dealt afresh or taken from the saved game of that size (when it is sound).
// A tap slides a tile into the empty cell next to it (0.2 s), then the game is
// saved and judged; a solved board stops the clock, writes the records and
// shows the result panel. A tap made while a tile slides waits and plays after
// it, in the order made (a quick run of taps is never lost); a new board or a
// solve forgets the taps waiting. One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "games/szhrd/rules.h"
#include "shell/play/move_queue.h"

#include <array>
#include <string>
#include <vector>

namespace szhrd {

class ItemControy;

class GameControy : public engine::Component {
public:
    static engine::Ref<GameControy> nInstace;
    // The child of the component's object that holds the board templates.
    static constexpr const char* kTemplateHolder = "Templates";
    // Seconds a tile takes to slide; the size panel's slide.
    static constexpr float kSlideSeconds = 0.2f;
    static constexpr float kPanelSeconds = 0.5f;

    std::string typeName() const override { return "GameControy"; }

    int gzNumber = 0;     // n, the size being played (0 before the first start)
    int dicPlayType = 3;  // the size last started; Restart replays it
    int itemNumber = 0;   // n²
    std::array<int, 4> judNumber{};  // the neighbours' offsets: left, right, up, down
    bool isMove = false;  // a tile is sliding; taps wait (Tap)

    engine::Ref<engine::GameObject> ItemPanel;  // "GZPanel": its first child is the board in play
    engine::Ref<engine::GameObject> Imgs;       // "IMGS": the digit pictures 0 … 9
    engine::Ref<engine::GameObject> bgTry;      // "BGPanel": the backgrounds "bg3" … "bg8"
    engine::Ref<engine::GameObject> BtnsPanel;  // the size-choice panel

    void InitData(int numberGZ);
    // Fills the new board's tiles: the saved game of the size when it is
    // sound, else a fresh deal (a damaged save is logged and cleared, the
    // clock of the size set to 0).
    void InitItem();
    // The shuffled numbers 1 … n² − 1, drawn from the world's generator, with
    // an even number of inversions.
    std::vector<int> RandomNum();
    // A shuffle by 4 × n² random slides of the empty cell (not used by the flows).
    void RandmFK();
    // A player's tap on `tile`: it slides when its turn comes (now, or once
    // the slides before it are over), if it then lies next to the empty cell.
    void Tap(ItemControy& tile);
    // Slides the tile at dicID into the empty cell next to it; true when a
    // slide runs on (MoveOver ends it).
    bool MoveItem(int dicID, bool isInit);
    // Taps made and not yet played.
    std::size_t waitingTaps() const { return taps_.waiting(); }
    void MoveOver();
    void JudOver();
    void Restart();
    // Slides the size panel in (to (0, −300)) or out (to (0, 3000)), 0.5 s.
    void ShowBtnPanel(bool isShow);

    // The board in play (nullptr before the first start).
    engine::GameObject* Board() const;
    // The board's numbers by position (kEmpty at the empty cell).
    szhrd::Board Numbers() const;
    // The save text of the board in play: every tile in child order.
    std::string SaveText() const;

protected:
    void awake() override;

private:
    void BuildBoard(int n);
    play::MoveQueue taps_;
    ItemControy* TileAt(int position) const;
};

}  // namespace szhrd
