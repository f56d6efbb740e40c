#pragma once
// MapControy: the cells of the current level's two boards by position, the
// flip rule and the pass test. One per scene (nInstace).
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <map>

namespace hbdd {

class lItemControy;

class MapControy : public engine::Component {
public:
    static engine::Ref<MapControy> nInstace;

    using Cells = std::map<int, std::map<int, engine::Ref<lItemControy>>>;  // [x][y]

    std::string typeName() const override { return "MapControy"; }

    int MapNumber = 0;  // the boards are MapNumber × MapNumber
    Cells items;        // the play board
    Cells targetItems;  // the target board

    // Sets the size and empties both maps, every position present and empty.
    void InitData(int nNumber);
    void SetItem(int i, int j, lItemControy* trf);
    void SetTargetItem(int i, int j, lItemControy* trf);
    // Flips the play-board cell at dicPosition and its up to four orthogonal
    // neighbours; the board does not wrap.
    void JudClick(engine::Vec2 dicPosition);
    // True when every play-board cell has its target cell's colour. A board
    // whose cells are not all registered yet is not passed.
    bool PassLeve() const;

protected:
    void awake() override;

private:
    bool onBoard(int i, int j) const;
    void flip(int i, int j);
};

}  // namespace hbdd
