#include "engine/backends/changed_area.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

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

float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// An opaque convex polygon drawn as a fan from a point inside it (how a
// rounded rect or a circle is tessellated): it sets every pixel well inside
// it to its own colours, whatever was drawn below. A change drawn before it
// and wholly under it shows nowhere (a board animating behind a panel).
struct Cover {
    std::size_t index = 0;
    std::vector<Vec2> corners;  // the polygon, in drawing order
    float turn = 1;             // +1 or -1: the side of each edge the inside lies on
    Rect clip;                  // where it may draw
    bool clipped = false;

    // Every pixel of `r` lies inside, a pixel clear of every edge.
    bool hides(const Bounds& r) const {
        const float margin = 1;
        if (clipped && (r.x0 < clip.x + margin || r.y0 < clip.y + margin || r.x1 > clip.x + clip.w - margin ||
                        r.y1 > clip.y + clip.h - margin))
            return false;
        const Vec2 box[4] = {{r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vec2 a = corners[i], edge = corners[(i + 1) % corners.size()] - a;
            float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
            if (length == 0) continue;
            for (Vec2 p : box)
                if (turn * cross(edge, p - a) < margin * length) return false;
        }
        return true;
    }
};

bool opaque(const Vertex& v) { return std::lround(std::clamp(v.color.a, 0.0f, 1.0f) * 255.0f) == 255; }

// The command's first triangles as a Cover when they are an opaque fan
// around one centre, each triangle starting where the one before ended,
// closing once around it and turning one way throughout (convex). What the
// command draws after them (a panel's border) lands on their pixels alike
// in both frames.
std::optional<Cover> asCover(const DrawCommand& c) {
    const auto& v = c.vertices;
    if (c.kind != DrawCommand::Kind::Triangles || v.size() < 9) return std::nullopt;
    const Vec2 centre = v[0].pos;
    Cover cover;
    double angle = 0;
    bool closed = false;
    for (std::size_t t = 0; 3 * t + 2 < v.size() && !closed; ++t) {
        const Vertex* tri = &v[3 * t];
        Vec2 a = tri[1].pos, b = tri[2].pos;
        if (!(tri[0].pos == centre) || (t > 0 && !(a == cover.corners.back()))) return std::nullopt;
        if (!opaque(tri[0]) || !opaque(tri[1]) || !opaque(tri[2])) return std::nullopt;
        float side = cross(a - centre, b - centre);
        if (side == 0) return std::nullopt;
        if (t == 0) cover.turn = side > 0 ? 1.0f : -1.0f;
        if ((side > 0 ? 1.0f : -1.0f) != cover.turn) return std::nullopt;
        angle += std::atan2(std::fabs(side), (a.x - centre.x) * (b.x - centre.x) + (a.y - centre.y) * (b.y - centre.y));
        if (t == 0) cover.corners.push_back(a);
        closed = b == v[1].pos;
        if (!closed) cover.corners.push_back(b);
    }
    const std::size_t n = cover.corners.size();
    if (!closed || n < 3 || std::fabs(angle - 2 * 3.14159265358979) > 1e-3) return std::nullopt;  // once around
    for (std::size_t i = 0; i < n; ++i) {
        Vec2 p = cover.corners[i], q = cover.corners[(i + 1) % n], r = cover.corners[(i + 2) % n];
        if (cover.turn * cross(q - p, r - q) < 0) return std::nullopt;
    }
    return cover;
}

// The covers of `list` among the commands equal in both lists, with the clip
// each is drawn under (clip commands are equal in both, or all is repainted).
std::vector<Cover> coversOf(const DrawList& before, const DrawList& list) {
    std::vector<Cover> covers;
    std::vector<Rect> clips;
    for (std::size_t i = 0; i < list.commands.size(); ++i) {
        const DrawCommand& c = list.commands[i];
        if (c.kind == DrawCommand::Kind::PushClip) {
            Rect r{c.rect.x, c.rect.y, std::max(0.0f, c.rect.w), std::max(0.0f, c.rect.h)};
            clips.push_back(clips.empty() ? r : clips.back().intersect(r));
        } else if (c.kind == DrawCommand::Kind::PopClip) {
            if (!clips.empty()) clips.pop_back();
        } else if (c == before.commands[i]) {
            if (auto cover = asCover(c)) {
                cover->index = i;
                cover->clipped = !clips.empty();
                if (cover->clipped) cover->clip = clips.back();
                covers.push_back(std::move(*cover));
            }
        }
    }
    return covers;
}

}  // namespace

Rect changedArea(const DrawList& before, const DrawList& after, Vec2 surface) {
    Rect whole{0, 0, std::floor(surface.x), std::floor(surface.y)};
    if (before.clearColor != after.clearColor || before.commands.size() != after.commands.size()) return whole;
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < after.commands.size(); ++i) {
        const DrawCommand& was = before.commands[i];
        const DrawCommand& is = after.commands[i];
        if (was == is) continue;
        if (isClip(was) || isClip(is)) return whole;
        changed.push_back(i);
    }
    std::vector<Cover> covers;
    if (!changed.empty()) covers = coversOf(before, after);
    Bounds b;
    for (std::size_t i : changed) {
        Bounds own;
        addCommand(own, before.commands[i]);
        addCommand(own, after.commands[i]);
        if (own.empty()) continue;
        // The pixels it may touch, as the area below rounds them.
        Bounds pixels;
        pixels.add(std::floor(own.x0) - 1, std::floor(own.y0) - 1);
        pixels.add(std::ceil(own.x1) + 1, std::ceil(own.y1) + 1);
        if (std::any_of(covers.begin(), covers.end(),
                        [&](const Cover& c) { return c.index > i && c.hides(pixels); }))
            continue;
        b.add(own.x0, own.y0);
        b.add(own.x1, own.y1);
    }
    if (b.empty()) return {};
    // Out to whole pixels, one more on each side for edges that round outwards.
    float x0 = std::max(0.0f, std::floor(b.x0) - 1), y0 = std::max(0.0f, std::floor(b.y0) - 1);
    float x1 = std::min(whole.w, std::ceil(b.x1) + 1), y1 = std::min(whole.h, std::ceil(b.y1) + 1);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace engine
