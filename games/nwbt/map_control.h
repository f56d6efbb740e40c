#pragma once
// MapControl: the board. InitMap lays the current puzzle on the tiles (the
// net alone in the simple mode, the whole board otherwise), blank faces
// ("holes") get the blank material and a click that selects them; SetShow
// puts a candidate's pattern into a hole and records it as the answer;
// ShowAnswers fills every hole with its right pattern after a failure.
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
    engine::Color DaMaterial;                          // a hole showing its right answer (after 失败)
    // Canvas units of a tile's side and of the gap between two tiles: the
    // whole board's tiles, and the larger ones of the net alone (简单). The
    // grid shown is centred in the panel.
    float tileSide = 0, netTileSide = 0, tileGap = 0;

    engine::Ref<engine::GameObject> xz_grid;  // the selected hole
    std::map<int, int> xz_opts;               // hole -> the candidate put there
    // hole -> its tile, in board order (rows top to bottom, tiles left to right).
    std::vector<std::pair<int, engine::Ref<engine::GameObject>>> null_cubes;

    void InitMap();
    // After 失败: each hole shows the pattern that belongs there on the answer
    // material and takes no more clicks, so the player sees what was right.
    void ShowAnswers();
    void SetShow(int map, int opt);
    bool CheckOver() const;
    bool CheckOpt() const;
    void OnGridClick(engine::GameObject& trans, int value);

    // The tile of hole `map`, or null.
    engine::GameObject* HoleTile(int map) const;

protected:
    void awake() override;
};

}  // namespace NWBT
