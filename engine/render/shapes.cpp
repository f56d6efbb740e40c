#include "engine/render/shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// How many local units one on-screen pixel spans, roughly (the map's mean scale).
float pixelScale(const Affine2& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

// Writes the triangles of one shape straight into space grown once for them
// (shapes are drawn by the thousand a frame). Unused space is trimmed on exit.
class TriangleWriter {
public:
    TriangleWriter(std::vector<Vertex>& out, std::size_t maxVertices, const Affine2& m, Color c)
        : out_(out), start_(out.size()), m_(m), c_(c) {
        out_.resize(start_ + maxVertices);
        next_ = out_.data() + start_;
    }
    ~TriangleWriter() { out_.resize(static_cast<std::size_t>(next_ - out_.data())); }
    TriangleWriter(const TriangleWriter&) = delete;
    TriangleWriter& operator=(const TriangleWriter&) = delete;

    void triangle(Vec2 p0, Vec2 p1, Vec2 p2) {
        *next_++ = {m_.apply(p0), c_};
        *next_++ = {m_.apply(p1), c_};
        *next_++ = {m_.apply(p2), c_};
    }
    void quad(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3) {
        triangle(p0, p1, p2);
        triangle(p0, p2, p3);
    }

private:
    std::vector<Vertex>& out_;
    std::size_t start_;
    Vertex* next_;
    Affine2 m_;
    Color c_;
};

// Unit points of a quarter circle, (cos, sin) of 90° * step / segments, for
// each corner segment count (so rounded corners need no trigonometry).
struct QuarterCircles {
    static constexpr int kMaxSegments = 12;
    Vec2 points[kMaxSegments + 1][kMaxSegments + 1];
    QuarterCircles() {
        for (int n = 1; n <= kMaxSegments; ++n)
            for (int s = 0; s <= n; ++s) {
                float a = kPi / 2 * s / n;
                points[n][s] = {std::cos(a), std::sin(a)};
            }
        for (int n = 1; n <= kMaxSegments; ++n) points[n][n] = {0, 1};
    }
};
const QuarterCircles kQuarterCircles;

// Walks the unit circle in equal steps by repeated rotation (one sin/cos a shape).
class CircleWalk {
public:
    explicit CircleWalk(int segments)
        : stepCos_(std::cos(2 * kPi / segments)), stepSin_(std::sin(2 * kPi / segments)), segments_(segments) {}
    // The point of step i, called for i = 1, 2, ... in order; the last equals the first.
    Vec2 next() {
        if (++i_ == segments_) return {1, 0};
        float c = cos_ * stepCos_ - sin_ * stepSin_, s = sin_ * stepCos_ + cos_ * stepSin_;
        cos_ = c;
        sin_ = s;
        return {c, s};
    }

private:
    float stepCos_, stepSin_;
    float cos_ = 1, sin_ = 0;
    int segments_, i_ = 0;
};

// Segments for a full ellipse: about one every 6 on-screen pixels of circumference.
int ellipseSegments(float rx, float ry, const Affine2& m) {
    float r = std::max(rx, ry) * pixelScale(m);
    return std::clamp(static_cast<int>(std::ceil(2 * kPi * r / 6)), 12, 128);
}

// Segments for one rounded corner, from its radius on screen.
int cornerSegments(float radius, const Affine2& m) {
    return std::clamp(static_cast<int>(std::ceil(radius * pixelScale(m) / 3)), 4, 12);
}

float clampedCornerRadius(const ShapeStyle& style, const Rect& r) {
    return std::clamp(style.cornerRadius, 0.0f, std::min(r.w, r.h) / 2);
}

// Point i (0 <= i < 4 * (segments + 1)) of the outline of a rounded rect, going
// counter-clockwise from the bottom-right corner. radius 0 gives the sharp corners
// (repeated, so an inner and an outer path always have the same point count).
Vec2 roundedPoint(const Rect& r, float radius, int segments, int i) {
    int corner = i / (segments + 1), step = i % (segments + 1);
    // Corners start at -90° (bottom-right), 0° (top-right), 90° (top-left), 180° (bottom-left).
    Vec2 u = kQuarterCircles.points[segments][step];
    static constexpr float kCos[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};  // cos(start + a) = p*cos a + q*sin a
    static constexpr float kSin[4][2] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};  // sin(start + a) = p*cos a + q*sin a
    float cs = kCos[corner][0] * u.x + kCos[corner][1] * u.y, sn = kSin[corner][0] * u.x + kSin[corner][1] * u.y;
    float cx = (corner == 0 || corner == 1) ? r.x + r.w - radius : r.x + radius;
    float cy = (corner == 1 || corner == 2) ? r.y + r.h - radius : r.y + radius;
    return {cx + radius * cs, cy + radius * sn};
}

void appendRect(std::vector<Vertex>& out, const Rect& r, Color c, const Affine2& m) {
    TriangleWriter w(out, 6, m, c);
    w.quad(r.min(), {r.x + r.w, r.y}, r.max(), {r.x, r.y + r.h});
}

void appendRoundedRect(std::vector<Vertex>& out, const ShapeStyle& style, const Rect& r, Color c, const Affine2& m) {
    float radius = clampedCornerRadius(style, r);
    if (radius <= 0) return appendRect(out, r, c, m);
    int segments = cornerSegments(radius, m);
    int count = 4 * (segments + 1);
    Vec2 centre = r.center();
    TriangleWriter w(out, 3 * count, m, c);
    // A rounded rect is convex: a fan from the centre covers it.
    Vec2 prev = roundedPoint(r, radius, segments, count - 1);
    for (int i = 0; i < count; ++i) {
        Vec2 p = roundedPoint(r, radius, segments, i);
        w.triangle(centre, prev, p);
        prev = p;
    }
}

void appendEllipse(std::vector<Vertex>& out, const Rect& r, Color c, const Affine2& m) {
    float rx = r.w / 2, ry = r.h / 2;
    Vec2 centre = r.center();
    int segments = ellipseSegments(rx, ry, m);
    TriangleWriter w(out, 3 * segments, m, c);
    CircleWalk walk(segments);
    Vec2 prev{centre.x + rx, centre.y};
    for (int i = 1; i <= segments; ++i) {
        Vec2 u = walk.next();
        Vec2 p{centre.x + rx * u.x, centre.y + ry * u.y};
        w.triangle(centre, prev, p);
        prev = p;
    }
}

// A band between two concentric ellipses (outer radii rx, ry; inner radii rx - t, ry - t).
void appendEllipseBand(std::vector<Vertex>& out, const Rect& r, float thickness, Color c, const Affine2& m) {
    float rx = r.w / 2, ry = r.h / 2;
    float t = std::clamp(thickness, 0.0f, std::min(rx, ry));
    if (t <= 0) return;
    float ix = rx - t, iy = ry - t;
    Vec2 centre = r.center();
    int segments = ellipseSegments(rx, ry, m);
    TriangleWriter w(out, 6 * segments, m, c);
    CircleWalk walk(segments);
    Vec2 prevOuter{centre.x + rx, centre.y}, prevInner{centre.x + ix, centre.y};
    for (int i = 1; i <= segments; ++i) {
        Vec2 u = walk.next();
        Vec2 outer{centre.x + rx * u.x, centre.y + ry * u.y}, inner{centre.x + ix * u.x, centre.y + iy * u.y};
        w.quad(prevInner, prevOuter, outer, inner);
        prevOuter = outer;
        prevInner = inner;
    }
}

void appendStar(std::vector<Vertex>& out, const ShapeStyle& style, const Rect& r, Color c, const Affine2& m) {
    int points = std::max(3, style.points);
    float inner = std::clamp(style.innerRatio, 0.05f, 1.0f);
    float rx = r.w / 2, ry = r.h / 2;
    Vec2 centre = r.center();
    int corners = 2 * points;
    TriangleWriter w(out, 3 * corners, m, c);
    // The first tip points up (+y); tips and notches alternate every 180°/points.
    auto corner = [&](int i) {
        float k = (i % 2 == 0) ? 1.0f : inner;
        float a = kPi / 2 + kPi * i / points;
        return Vec2{centre.x + rx * k * std::cos(a), centre.y + ry * k * std::sin(a)};
    };
    Vec2 prev = corner(corners - 1);
    for (int i = 0; i < corners; ++i) {
        Vec2 p = corner(i);
        w.triangle(centre, prev, p);
        prev = p;
    }
}

void appendArrow(std::vector<Vertex>& out, const Rect& r, Color c, const Affine2& m) {
    // The head takes up to half the length (and no more than the rect is tall,
    // so a long arrow keeps a sharp head); the shaft is 36% of the height.
    float head = std::min(r.w * 0.5f, r.h);
    float neck = r.x + r.w - head;
    float cy = r.y + r.h / 2, half = r.h * 0.18f;
    TriangleWriter w(out, 9, m, c);
    if (neck > r.x) w.quad({r.x, cy - half}, {neck, cy - half}, {neck, cy + half}, {r.x, cy + half});
    w.triangle({neck, r.y}, {r.x + r.w, cy}, {neck, r.y + r.h});
}

// A border of `width` inside a rect with corners of `radius` (0: sharp).
void appendRoundedBand(std::vector<Vertex>& out, const Rect& r, float radius, float width, Color c,
                       const Affine2& m) {
    width = std::min(width, std::min(r.w, r.h) / 2);
    if (width <= 0) return;
    Rect inner{r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    float innerRadius = std::max(0.0f, radius - width);
    int segments = radius > 0 ? cornerSegments(radius, m) : 1;
    int count = 4 * (segments + 1);
    TriangleWriter w(out, 6 * count, m, c);
    Vec2 prevOuter = roundedPoint(r, radius, segments, count - 1);
    Vec2 prevInner = roundedPoint(inner, innerRadius, segments, count - 1);
    for (int i = 0; i < count; ++i) {
        Vec2 outer = roundedPoint(r, radius, segments, i), in = roundedPoint(inner, innerRadius, segments, i);
        if (!(outer == prevOuter && in == prevInner)) w.quad(prevInner, prevOuter, outer, in);
        prevOuter = outer;
        prevInner = in;
    }
}

}  // namespace

void appendShape(std::vector<Vertex>& out, const ShapeStyle& style, const Rect& local, Color color,
                 const Affine2& toScreen) {
    if (local.w <= 0 || local.h <= 0) return;
    switch (style.shape) {
        case Shape::Rect: appendRect(out, local, color, toScreen); break;
        case Shape::RoundedRect: appendRoundedRect(out, style, local, color, toScreen); break;
        case Shape::Circle: appendEllipse(out, local, color, toScreen); break;
        case Shape::Star: appendStar(out, style, local, color, toScreen); break;
        case Shape::Arrow: {
            Vec2 c = local.center();
            Affine2 turn = style.angle == 0 ? Affine2{}
                                            : Affine2::translate(c) * Affine2::rotation(style.angle) *
                                                  Affine2::translate({-c.x, -c.y});
            appendArrow(out, local, color, toScreen * turn);
            break;
        }
        case Shape::Ring: {
            float t = style.thickness > 0 ? style.thickness : 0.15f * std::min(local.w, local.h) / 2;
            appendEllipseBand(out, local, t, color, toScreen);
            break;
        }
    }
}

void appendOutline(std::vector<Vertex>& out, const ShapeStyle& style, const Rect& local, float width, Color color,
                   const Affine2& toScreen) {
    if (local.w <= 0 || local.h <= 0 || width <= 0) return;
    switch (style.shape) {
        case Shape::RoundedRect:
            appendRoundedBand(out, local, clampedCornerRadius(style, local), width, color, toScreen);
            break;
        case Shape::Circle:
        case Shape::Ring: appendEllipseBand(out, local, width, color, toScreen); break;
        // Stars and arrows have no border of their own: they get the rect's.
        case Shape::Rect:
        case Shape::Star:
        case Shape::Arrow: appendRoundedBand(out, local, 0, width, color, toScreen); break;
    }
}

}  // namespace engine
