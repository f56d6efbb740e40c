#pragma once
// StageCreater: builds the playing grid under "Canvas/StagePanel/MapPanel"
// from a stage, or the fallback grid when there is none, and takes it down.
// The map panel is scaled down when a grid would not fit it.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "games/szlx/rules.h"

#include <vector>

namespace szlx {

class ItemData;

class StageCreater : public engine::Component {
public:
    static engine::Ref<StageCreater> Instance;
    // The map panel's path.
    static constexpr const char* kMapPath = "Canvas/StagePanel/MapPanel";

    std::string typeName() const override { return "StageCreater"; }

    int ItemWidth = 100, ItemHeight = 100;  // cell pitch, canvas units
    int ItemXcount = 0, ItemYcount = 0;     // 0 after DeleteMap
    std::vector<engine::Ref<ItemData>> ItemList;  // row-major, holes skipped
    engine::Vec2 MapArea{600, 900};         // what the map panel holds at scale 1
    engine::Vec2 CellSize{92, 92};          // a cell as drawn

    int ItemCount() const { return static_cast<int>(ItemList.size()); }

    void CreateMap(const Stage& config);
    void CreateRandom();
    void DeleteMap();

protected:
    void awake() override { Instance.reset(this); }

private:
    engine::GameObject* mapPanel() const;
    void addCell(engine::GameObject& parent, int row, int column, int value, int xcount, int ycount);
    void fit(engine::GameObject& parent, int xcount, int ycount);
};

}  // namespace szlx
