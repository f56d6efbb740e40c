/*
 * Builds boxes and circles with their bounding rectangles, and tests them against points and each
 * other. overlaps drops empty shapes first, then picks a test by the pair of kinds: centre
 * distance for two circles, separating axes for two boxes, distance to the nearest edge for a mix.
 */
#include "engine/physics/shape2d.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

float dot2(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
float cross2(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
Vec2 perp(Vec2 v) { return {-v.y, v.x}; }

// Half the length of the box's projection on the unit axis `n`.
float projectedRadius(const Shape2D& s, Vec2 n) {
    return s.kind == Shape2D::Kind::Circle ? s.radius : std::abs(dot2(s.halfU, n)) + std::abs(dot2(s.halfV, n));
}

// Separating-axis test of two boxes over the four edge normals.
bool boxesOverlap(const Shape2D& a, const Shape2D& b) {
    const std::array<Vec2, 4> axes{perp(a.halfU), perp(a.halfV), perp(b.halfU), perp(b.halfV)};
    Vec2 d = b.center - a.center;
    for (Vec2 axis : axes) {
        float len = axis.length();
        if (len <= 0) continue;
        Vec2 n = axis / len;
        // The axis has unit length, so depth is in world units like the slop. Two upright unit
        // squares 1 apart on x give 0.5 + 0.5 - 1 = 0 and count as separate; at 0.9 apart the
        // depth is 0.1.
        float depth = projectedRadius(a, n) + projectedRadius(b, n) - std::abs(dot2(d, n));
        if (depth <= kContactSlop) return false;
    }
    return true;
}

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a;
    float len2 = dot2(ab, ab);
    // Clamping keeps the nearest point on the segment: for (0,0) to (2,0) and p = (3,1), t is 1.5
    // and becomes 1, the end point. A segment of no length uses a.
    float t = len2 > 0 ? std::clamp(dot2(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).length();
}

bool boxCircleOverlap(const Shape2D& box, const Shape2D& circle) {
    if (circle.radius <= kContactSlop) return false;
    // A circle deep inside a large box may be farther than its radius from every edge, so its
    // centre is tested first.
    if (box.contains(circle.center)) return true;
    Vec2 c = box.center, u = box.halfU, v = box.halfV;
    const std::array<Vec2, 4> corners{c - u - v, c + u - v, c + u + v, c - u + v};
    // The closing edge, from last corner to first, which the loop does not reach.
    float nearest = distanceToSegment(circle.center, corners[3], corners[0]);
    for (std::size_t i = 0; i + 1 < corners.size(); ++i)
        nearest = std::min(nearest, distanceToSegment(circle.center, corners[i], corners[i + 1]));
    return nearest < circle.radius - kContactSlop;
}

}  // namespace

Shape2D Shape2D::box(Vec2 center, Vec2 halfU, Vec2 halfV) {
    Shape2D s;
    s.kind = Kind::Box;
    s.center = center;
    s.halfU = halfU;
    s.halfV = halfV;
    float ex = std::abs(halfU.x) + std::abs(halfV.x), ey = std::abs(halfU.y) + std::abs(halfV.y);
    s.bounds = {center.x - ex, center.y - ey, 2 * ex, 2 * ey};
    return s;
}

Shape2D Shape2D::circle(Vec2 center, float radius) {
    Shape2D s;
    s.kind = Kind::Circle;
    s.center = center;
    s.radius = std::abs(radius);
    s.bounds = {center.x - s.radius, center.y - s.radius, 2 * s.radius, 2 * s.radius};
    return s;
}

bool Shape2D::empty() const {
    // Negated so that a NaN radius counts as empty.
    if (kind == Kind::Circle) return !(radius > 0);
    return !(std::abs(cross2(halfU, halfV)) > 0);  // also true for NaN
}

bool Shape2D::contains(Vec2 p) const {
    if (empty()) return false;
    Vec2 d = p - center;
    if (kind == Kind::Circle) return dot2(d, d) <= radius * radius;
    // Solve d = a * halfU + b * halfV; inside when |a|, |b| <= 1.
    float det = cross2(halfU, halfV);
    // With halfU (2,0), halfV (0,1) and d (1,0.5), det is 2 and both a and b come to 0.5, so the
    // point is inside. The empty() check has ruled out a zero det.
    float a = cross2(d, halfV) / det, b = cross2(halfU, d) / det;
    constexpr float kEdge = 1 + 1e-5f;  // the boundary counts, rounding included
    return std::abs(a) <= kEdge && std::abs(b) <= kEdge;
}

bool overlaps(const Shape2D& a, const Shape2D& b) {
    if (a.empty() || b.empty()) return false;
    using K = Shape2D::Kind;
    if (a.kind == K::Circle && b.kind == K::Circle)
        return (a.center - b.center).length() < a.radius + b.radius - kContactSlop;
    if (a.kind == K::Box && b.kind == K::Box) return boxesOverlap(a, b);
    return a.kind == K::Box ? boxCircleOverlap(a, b) : boxCircleOverlap(b, a);
}

}  // namespace engine
