#pragma once
// Anything drawn with a colour (UI graphics, sprites) exposes it through this
// interface, so colour and alpha tweens work on all of them.
#include "engine/core/math.h"

namespace engine {

class Colored {
public:
    virtual ~Colored() = default;
    virtual Color color() const = 0;
    virtual void setColor(Color c) = 0;
};

}  // namespace engine
