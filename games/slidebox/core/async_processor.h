#pragma once
// An empty component in the scene: services that are not components start
// their routines on it, so the routines live and end with the scene.
#include "engine/core/component.h"

#include <string>

namespace slidebox {
class AsyncProcessor : public engine::Component {
public:
    std::string typeName() const override { return "AsyncProcessor"; }
};
}  // namespace slidebox
