#pragma once
// PanelMapControl: the click panel "Map": N rows "HItem" of N cells, the
// cells of one layer (MapNumber). It colours its cells from the cubes they
// stand for and finds a cell by name. nInstace is the latest panel's.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <map>
#include <string>

namespace hbws {

class lItemControy;

class PanelMapControl : public engine::Component {
public:
    static engine::Ref<PanelMapControl> nInstace;

    std::string typeName() const override { return "PanelMapControl"; }

    int MapNumber = -1;  // the layer shown
    std::map<int, std::map<int, engine::Ref<lItemControy>>> items;  // [x][layer], as built; nothing reads it

    // Rebuilds `items` and colours every cell as its cube (items[x][layer][z]).
    void InitData();
    // The cell with that object name, or nullptr.
    lItemControy* GetTry(const std::string& nName) const;

protected:
    void awake() override;
};

}  // namespace hbws
