#pragma once
// ShowXS: one flat layer map on a layer button: its cells (xsItem, at
// (x, z)) coloured as the cubes of layer y. The map of layer 0, when it
// first runs, also opens the click panel on layer 0.
#include "engine/core/component.h"

namespace hbws {

class ShowXS : public engine::Component {
public:
    std::string typeName() const override { return "ShowXS"; }

    int y = 0;  // the layer

    void InitUI();

protected:
    void start() override;
};

}  // namespace hbws
