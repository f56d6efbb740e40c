#pragma once
// ItemControy: one cell of a 摸黑校位 board. It knows its column and row; its
// one child is the tile lying in it.
#include "engine/core/component.h"

#include <cstdint>

namespace mhxw {

class ItemControy : public engine::Component {
public:
    std::string typeName() const override { return "ItemControy"; }

    std::int32_t coordinateX = 0;  // column, from 0 at the left
    std::int32_t coordinateY = 0;  // row, from 0 at the top
};

}  // namespace mhxw
