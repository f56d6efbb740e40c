#pragma once
// Layer masks for physics queries: bit n selects the objects on layer n
// (World::layerIndex / addLayer name the layers).
#include <initializer_list>
#include <string_view>

namespace engine {

class World;

constexpr unsigned kAllLayers = ~0u;

// A mask of layers by name; unknown names are left out (logged).
unsigned layerMask(const World& world, std::initializer_list<std::string_view> names);

// Whether an object on `layer` passes `mask`. Layers past 31 have no bit of
// their own, so only kAllLayers lets them through.
constexpr bool inLayerMask(int layer, unsigned mask) {
    if (mask == kAllLayers) return true;
    return layer >= 0 && layer < 32 && ((mask >> layer) & 1u) != 0;
}

}  // namespace engine
