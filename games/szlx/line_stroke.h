#pragma once
// The lines drawn as strokes through the cells' centres, so their order and
// turns read at a glance. Every cell of the template carries a "Line" child,
// drawn over the cell's tile and under its number: four arms "Left",
// "Right", "Up" and "Down", each from the centre to half a pitch away, where
// the arm of the neighbour on the same line meets it, and over them a disc
// "Dot" in the tile's colour ringed in the stroke's, on which the number
// stays as readable as on a bare tile. Hidden until the cell lies on a line.
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/world.h"

namespace szlx {

enum LineArm : unsigned { kArmLeft = 1u << 0, kArmRight = 1u << 1, kArmUp = 1u << 2, kArmDown = 1u << 3 };

// The stroke's width and the disc's diameter, canvas units at scale 1.
inline constexpr float kStrokeWidth = 16;
inline constexpr float kDiscSide = 70;

// Builds the hidden "Line" child under `cell` (the template's first child).
void BuildLineStroke(engine::World& world, engine::GameObject& cell);
// The arm of grid position `from` that points at its neighbour `to` on a
// grid `xcount` wide; 0 when they are no neighbours.
unsigned ArmToward(int from, int to, int xcount);
// Shows the disc (filled with `tile`) and the arms in `arms` (each
// `halfPitch` long) in `stroke`; hides it all when `onLine` is false.
void ShowLineStroke(engine::GameObject& cell, bool onLine, unsigned arms, engine::Color stroke, engine::Color tile,
                    float halfPitch);
// A line's stroke colour: its start colour, deeper, so it stands out from
// the tinted tiles and the dark numbers stay readable over it.
engine::Color StrokeColor(engine::Color line);

}  // namespace szlx
