#include "engine/backends/changed_area.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

struct Bounds {
    float x0 = std::numeric_limits<float>::max(), y0 = std::numeric_limits<float>::max();
    float x1 = std::numeric_limits<float>::lowest(), y1 = std::numeric_limits<float>::lowest();
    bool empty() const { return x0 > x1 || y0 > y1; }
    void add(float x, float y) {
        x0 = std::min(x0, x); y0 = std::min(y0, y);
        x1 = std::max(x1, x); y1 = std::max(y1, y);
    }
    void add(const Rect& r, float margin) {
        add(r.x - margin, r.y - margin);
        add(r.x + r.w + margin, r.y + r.h + margin);
    }
};

// Where a command may put pixels. Text is drawn at its natural size,
// centred on its line box, so it gets a margin of its pixel size.
void addCommand(Bounds& b, const DrawCommand& c) {
    switch (c.kind) {
        case DrawCommand::Kind::Triangles:
            for (const Vertex& v : c.vertices) b.add(v.pos.x, v.pos.y);
            break;
        case DrawCommand::Kind::Image: b.add(c.rect, 0); break;
        case DrawCommand::Kind::Text: b.add(c.rect, static_cast<float>(c.pixelSize)); break;
        case DrawCommand::Kind::PushClip:
        case DrawCommand::Kind::PopClip: break;
    }
}

bool isClip(const DrawCommand& c) {
    return c.kind == DrawCommand::Kind::PushClip || c.kind == DrawCommand::Kind::PopClip;
}

}  // namespace

Rect changedArea(const DrawList& before, const DrawList& after, Vec2 surface) {
    Rect whole{0, 0, std::floor(surface.x), std::floor(surface.y)};
    if (before.clearColor != after.clearColor || before.commands.size() != after.commands.size()) return whole;
    Bounds b;
    for (std::size_t i = 0; i < after.commands.size(); ++i) {
        const DrawCommand& was = before.commands[i];
        const DrawCommand& is = after.commands[i];
        if (was == is) continue;
        if (isClip(was) || isClip(is)) return whole;
        addCommand(b, was);
        addCommand(b, is);
    }
    if (b.empty()) return {};
    // Out to whole pixels, one more on each side for edges that round outwards.
    float x0 = std::max(0.0f, std::floor(b.x0) - 1), y0 = std::max(0.0f, std::floor(b.y0) - 1);
    float x1 = std::min(whole.w, std::ceil(b.x1) + 1), y1 = std::min(whole.h, std::ceil(b.y1) + 1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
