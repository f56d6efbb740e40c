#pragma once
// Draws the scene renderers (sprites and box meshes) of a world through its
// cameras into the frame's draw list, in window pixels. Cameras draw in
// order of depth; within a camera, boxes first (painter-sorted by depth),
// then sprites by sorting order, ties in creation order. A box face's
// decals (BoxDecal) draw right after that face, only when it is drawn.
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class World;

// Also makes `viewport` the cameras' viewport (Camera::setViewport).
// withSources: tag each command with its object's path (tests, dumps); it
// costs a string per command, so frames drawn for the screen leave it off
// and consecutive untextured sprites then share one Triangles command.
void renderWorld(World& world, const Rect& viewport, DrawList& out, bool withSources = false);

}  // namespace engine
