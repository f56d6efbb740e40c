#pragma once
// MapData: on the root of each board object. It holds the board's cells by
// position and the level's stored solution, and plays that solution one
// step at a time for the hint. nInstace is the most recently created board's
// (the play board's, which is built after the target board).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace hbdd {

class lItemControy;

class MapData : public engine::Component {
public:
    static engine::Ref<MapData> nInstace;

    std::string typeName() const override { return "MapData"; }

    std::map<std::pair<int, int>, engine::Ref<engine::GameObject>> cube;  // (x, y) → cell object
    std::vector<engine::Vec2> bzSave;  // the stored solution: positions to tap, in order
    int nIndex = 0;                    // the next step to play
    std::string pj = "_";
    int oldLevel = -1;

    void AddCube(engine::Vec2 nV, engine::GameObject* obj);
    void AddSave(engine::Vec2 nV);
    // Taps the cell of the next stored step (as the player would) and moves
    // on; false, doing nothing, when every step has been played or the
    // step's cell is not on the board.
    bool zxNextBZ();
    // The cell the next step taps; null when every step has been played or
    // the step's cell is not on the board.
    lItemControy* NextBZCell() const;

protected:
    void awake() override;
};

}  // namespace hbdd
