/*
 * Defines the plain value types the engine computes with, together with their arithmetic, much of
 * it constexpr. They hold no resources and are cheap to copy. Equality is exact in each component,
 * with no tolerance, so results of different calculations may differ where they look the same.
 * Quaternion functions take and return angles in degrees and work in radians inside.
 */
#pragma once
// Small value types: vectors, quaternion, colour, rectangle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDegToRad = kPi / 180.0f;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    // Dividing by 0 yields infinities or NaN, so the caller has to rule it out.
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
    constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
    constexpr bool operator==(const Vec2&) const = default;
    float length() const { return std::sqrt(x * x + y * y); }
};
// Component by component; operator* on vectors takes only a number.
constexpr Vec2 scale(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected; z becomes 0.
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3& operator+=(Vec3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    float length() const { return std::sqrt(x * x + y * y + z * z); }
    // A zero vector stays zero instead of turning into NaN, so callers cannot count on length 1.
    Vec3 normalized() const { float l = length(); return l > 0 ? *this / l : Vec3{}; }
    static constexpr Vec3 one() { return {1, 1, 1}; }
};
constexpr Vec3 scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// The order matters: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping the two flips the
// sign.
constexpr Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// Written as a(1 - t) + bt, not a + (b - a)t: that form lands exactly on b
// at t = 1, so a fade or a tween ends on its target value to the last bit.
constexpr float lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
// t is not clamped here either; values outside 0 to 1 run past the end points.
constexpr Vec3 lerp(Vec3 a, Vec3 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t)}; }
constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

struct Quat {
    // The defaults are the identity rotation.
    float x = 0, y = 0, z = 0, w = 1;
    static Quat fromEuler(Vec3 degrees);  // applied z, then x, then y
    static Quat angleAxis(float degrees, Vec3 axis);
    Vec3 toEuler() const;  // degrees, each in [0, 360)
    // a * b turns by b first, then by a, which is why a parent's rotation goes on the left.
    Quat operator*(const Quat& o) const;
    Vec3 rotate(Vec3 v) const;
    // This is the conjugate, which equals the inverse only at unit length.
    Quat inverse() const { return {-x, -y, -z, w}; }
    bool operator==(const Quat&) const = default;
};
// Expects unit quaternions. It may end on -b rather than b, which is the same rotation though ==
// tells them apart.
Quat slerp(Quat a, Quat b, float t);

struct Color {
    // Opaque white by default, which leaves a colour multiplied by it unchanged.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Takes 0xrrggbb and ignores higher bits: 0xff8000 gives r = 1, g = 128 / 255, b = 0.
    static constexpr Color rgb(std::uint32_t hex, float alpha = 1) {
        return {((hex >> 16) & 0xff) / 255.0f, ((hex >> 8) & 0xff) / 255.0f, (hex & 0xff) / 255.0f, alpha};
    }
    // "#rrggbb", "#rrggbbaa" or a few names (white, black, red, green, blue, yellow, gray).
    static std::optional<Color> parse(std::string_view text);
    std::string hex() const;  // "#rrggbbaa"
};
// Alpha is blended like the other channels, which are not weighted by it.
constexpr Color lerp(Color a, Color b, float t) {
    return {lerp(a.r, b.r, t), lerp(a.g, b.g, t), lerp(a.b, b.b, t), lerp(a.a, b.a, t)};
}
constexpr Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// An axis-aligned rectangle: x, y of its minimum corner, then width and height.
struct Rect {
    // Sizes are expected to be 0 or more; with a negative one contains() is never true.
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on a border shared by two rectangles lies in
    // both.
    constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr Vec2 center() const { return {x + w / 2, y + h / 2}; }
    constexpr Vec2 min() const { return {x, y}; }
    constexpr Vec2 max() const { return {x + w, y + h}; }
    constexpr bool operator==(const Rect&) const = default;
    // Without an overlap the size is clamped to 0: x from 0 to 2 against 5 to 6 gives x = 5, w =
    // 0.
    Rect intersect(const Rect& o) const {
        float x0 = std::max(x, o.x), y0 = std::max(y, o.y);
        float x1 = std::min(x + w, o.x + o.w), y1 = std::min(y + h, o.y + o.h);
        return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
};

}  // namespace engine
