#pragma once
// Procedural shapes tessellated into triangles for the draw list. Shapes are
// described in a local rectangle and mapped to the screen by an affine map.
#include "engine/render/affine.h"
#include "engine/render/draw_list.h"

#include <vector>

namespace engine {

enum class Shape { Rect, RoundedRect, Circle, Star, Arrow, Ring };

struct ShapeStyle {
    Shape shape = Shape::Rect;
    float cornerRadius = 0;    // RoundedRect, in local units (clamped to half the short side)
    float thickness = 0;       // Ring: width of the band; 0 = 15% of the radius
    int points = 5;            // Star
    float innerRatio = 0.45f;  // Star: inner radius / outer radius
    // Arrow: the way it points, in degrees counter-clockwise from +x of the
    // local rect, turning about the rect's centre (a square rect turns
    // cleanly). Rotating the object turns it as well.
    float angle = 0;
};

// Appends the triangles that fill `shape` inside `local` to `out`, each vertex
// mapped through `toScreen` and coloured `color`.
void appendShape(std::vector<Vertex>& out, const ShapeStyle& style, const Rect& local, Color color,
                 const Affine2& toScreen);

// An outline (border) of `width` local units along the inside of a rect or rounded rect.
void appendOutline(std::vector<Vertex>& out, const ShapeStyle& style, const Rect& local, float width,
                   Color color, const Affine2& toScreen);

}  // namespace engine
