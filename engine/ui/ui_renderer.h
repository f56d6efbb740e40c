#pragma once
// Draws every canvas into the frame's draw list (after the world).
#include "engine/core/math.h"
#include "engine/render/draw_list.h"
#include "engine/render/text_metrics.h"

namespace engine {

class World;

// withSources: tag each command with its object's path (tests, dumps).
void renderUi(World& world, const Rect& viewport, TextMetrics& metrics, DrawList& out, bool withSources);

}  // namespace engine
