#pragma once
// Reading numbers from the game's JSON texts (level files, step snapshots):
// a missing member, a non-object or a non-number reads as 0.
#include <nlohmann/json.hpp>

namespace slidebox {

inline double JsonNumberField(const nlohmann::json& object, const char* key) {
    if (!object.is_object()) return 0;
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<double>() : 0.0;
}

}  // namespace slidebox
