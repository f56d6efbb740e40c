/*
 * Draws a cell's share of a line as four arms and a centre disc. BuildLineStroke creates them
 * once, hidden, and ShowLineStroke later finds them by name, so the names must agree in both.
 * ArmToward turns a pair of cell indexes into one arm flag; such flags, combined into a mask,
 * choose which arms show.
 */
#include "games/szlx/line_stroke.h"

#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

#include <array>

namespace szlx {

namespace detail_line_stroke {

struct ArmPart {
    LineArm arm;
    const char* name;
    float dx, dy;  // the way it points, canvas units (y up)
};

constexpr std::array<ArmPart, 4> kArms{{
    {kArmLeft, "Left", -1, 0},
    {kArmRight, "Right", 1, 0},
    {kArmUp, "Up", 0, 1},
    {kArmDown, "Down", 0, -1},
}};

engine::Image& part(engine::World& world, engine::GameObject& parent, const char* name, float side) {
    engine::GameObject& o = world.createObject(name, &parent);
    o.setLayer(parent.layer());
    engine::placeRect(o, {0, 0}, {side, side});
    auto& image = o.addComponent<engine::Image>();
    image.raycastTarget = false;
    return image;
}

}  // namespace detail_line_stroke

void BuildLineStroke(engine::World& world, engine::GameObject& cell) {
    using namespace detail_line_stroke;
    engine::GameObject& line = world.createObject("Line", &cell);
    line.setLayer(cell.layer());
    engine::placeRect(line, {0, 0}, {0, 0});
    for (const ArmPart& a : kArms) part(world, line, a.name, kStrokeWidth);
    // Created after the arms so that it is drawn over them; ShowLineStroke fills it with the
    // tile's colour and outlines it in the stroke's.
    engine::Image& disc = part(world, line, "Dot", kDiscSide);  // over the arms' inner ends
    disc.shape.shape = engine::Shape::Circle;
    disc.outlineWidth = kStrokeWidth / 2 - 1;
    line.setActive(false);
}

unsigned ArmToward(int from, int to, int xcount) {
    if (xcount <= 0) return 0;
    if (to == from - xcount) return kArmUp;
    if (to == from + xcount) return kArmDown;
    // Consecutive indexes can straddle two rows: with 4 columns, 3 and 4 lie in rows 0 and 1, so
    // no arm joins them. The sign checks matter because -1 / 4 truncates to 0, which would put -1
    // in row 0.
    const bool sameRow = from / xcount == to / xcount && from >= 0 && to >= 0;
    if (sameRow && to == from - 1) return kArmLeft;
    if (sameRow && to == from + 1) return kArmRight;
    return 0;
}

void ShowLineStroke(engine::GameObject& cell, bool onLine, unsigned arms, engine::Color stroke, engine::Color tile,
                    float halfPitch) {
    using namespace detail_line_stroke;
    engine::GameObject* line = cell.findChild("Line");
    if (!line) return;
    line->setActive(onLine);
    // The arms keep their old settings here; they are hidden along with their parent and set anew
    // when the cell next joins a line.
    if (!onLine) return;
    if (engine::GameObject* dot = line->findChild("Dot"))
        if (auto* image = dot->getComponent<engine::Image>()) {
            image->setColor(tile);
            image->outlineColor = stroke;
        }
    for (const ArmPart& a : kArms) {
        engine::GameObject* o = line->findChild(a.name);
        if (!o) continue;
        o->setActive((arms & a.arm) != 0);
        if (auto* rect = o->getComponent<engine::RectTransform>()) {
            // From the centre out to half a pitch: flat at the far end, where the neighbour's arm goes on.
            rect->setSize(a.dx != 0 ? engine::Vec2{halfPitch, kStrokeWidth} : engine::Vec2{kStrokeWidth, halfPitch});
            // Centred half its length out, an arm starts at the cell's middle: with halfPitch 50
            // the right arm is centred at x = 25 and spans 0 to 50, meeting the neighbour's left
            // arm.
            rect->setAnchoredPosition({a.dx * halfPitch / 2, a.dy * halfPitch / 2});
        }
        if (auto* image = o->getComponent<engine::Image>()) image->setColor(stroke);
    }
}

engine::Color StrokeColor(engine::Color line) {
    constexpr float keep = 0.62f;  // of the start colour; the rest darkens it
    // Alpha is fixed at 1 whatever the input's: (1, 0.5, 0) becomes (0.62, 0.31, 0), fully opaque.
    return {line.r * keep, line.g * keep, line.b * keep, 1};
}

}  // namespace szlx
