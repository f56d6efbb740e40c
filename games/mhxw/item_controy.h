#pragma once
// ItemControy: one cell of a 摸黑校位 board. It knows its column and row; its
// one child is the tile lying in it.
#include "engine/core/component.h"
#include "engine/core/ref.h"

#include <cstdint>

namespace mhxw {

class ImgControy;

class ItemControy : public engine::Component {
public:
    std::string typeName() const override { return "ItemControy"; }

    std::int32_t coordinateX = 0;  // column, from 0 at the left
    std::int32_t coordinateY = 0;  // row, from 0 at the top
    // The tile last laid into the cell: the pass test reads it without a
    // search, after checking it is still the cell's one child.
    engine::Ref<ImgControy> tile;
};

}  // namespace mhxw
