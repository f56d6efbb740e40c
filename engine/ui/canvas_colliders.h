#pragma once
// Point queries for 2D colliders on UI objects. A collider on an object below
// a canvas lies in that canvas's units (its reference resolution, origin at
// the centre, y up), which the canvas scales and letterboxes into the window;
// these queries take a window pixel through the canvas to its units and ask
// 2D physics there. Only the colliders below that canvas count: world objects
// share the numbers, not the space. Masks (RectMask) do not clip colliders.
#include "engine/core/math.h"
#include "engine/physics/layers.h"

namespace engine {

class Camera;
class Canvas;
class Collider2D;
class GameObject;
class World;

// The canvas whose tree holds `object` (the Canvas on its root), or nullptr.
Canvas* canvasOf(GameObject& object);

// The topmost enabled collider below `canvas` at a point in its units, on a
// layer of `mask`, or nullptr. Topmost is what is drawn last (children after
// their parent, later siblings after earlier ones).
Collider2D* overlapCanvasPoint(World& world, const Canvas& canvas, Vec2 canvasPoint, unsigned mask = kAllLayers);

// The same under a window pixel; `viewport` is the letterboxed content area
// (EventSystem::viewport()).
Collider2D* overlapCanvasPointUnder(World& world, const Canvas& canvas, Vec2 window, const Rect& viewport,
                                    unsigned mask = kAllLayers);

// Under a window pixel on every shown canvas, the one drawn on top first.
Collider2D* overlapUiPointUnder(World& world, Vec2 window, const Rect& viewport, unsigned mask = kAllLayers);

// The topmost (last created) collider of a world object under a window pixel,
// on the plane z = 0 as `camera` sees it, on a layer of `mask`. Colliders of
// UI objects are left out: their canvas units are not world units.
Collider2D* overlapWorldPointUnder(World& world, const Camera& camera, Vec2 window, unsigned mask = kAllLayers);

}  // namespace engine
