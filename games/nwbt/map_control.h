#pragma once
// MapControl: the board. InitMap lays the current puzzle on the tiles (the
// net alone in the simple mode, the whole board otherwise), blank faces
// ("holes") get the blank material and a click that selects them; SetShow
// puts a candidate's pattern into a hole and records it as the answer.
// One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace NWBT {

class MapControl : public engine::Component {
public:
    static engine::Ref<MapControl> Instance;

    std::string typeName() const override { return "MapControl"; }

    // Rows of tiles; each tile's children are its star markers.
    engine::Ref<engine::GameObject> MapPanel;
    engine::Color MrMaterial, XzMaterial, FzMaterial;  // normal, selected, blank
    float tilePitch = 0;  // canvas units from one tile to the next: the shown grid is centred with it

    engine::Ref<engine::GameObject> xz_grid;  // the selected hole
    std::map<int, int> xz_opts;               // hole -> the candidate put there
    // hole -> its tile, in board order (rows top to bottom, tiles left to right).
    std::vector<std::pair<int, engine::Ref<engine::GameObject>>> null_cubes;

    void InitMap();
    void SetShow(int map, int opt);
    bool CheckOver() const;
    bool CheckOpt() const;
    void OnGridClick(engine::GameObject& trans, int value);

    // The tile of hole `map`, or null.
    engine::GameObject* HoleTile(int map) const;

protected:
    void awake() override;

private:
    engine::Vec3 panelHome_;
    bool homeKnown_ = false;
};

}  // namespace NWBT
