/*
 * Turns layer names into the bit mask that physics queries filter by.
 */
#include "engine/physics/layers.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

// Layers 0 and 3 give 1 | 8 = 9; if no name resolves, the mask is 0 and selects nothing.
unsigned layerMask(const World& world, std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view name : names) {
        int index = world.layerIndex(name);
        if (index < 0) log().warn("layer mask: there is no layer named \"{}\"", name);
        else if (index >= 32) log().warn("layer mask: layer \"{}\" ({}) has no bit in a mask", name, index);
        else mask |= 1u << index;
    }
    return mask;
}

}  // namespace engine
