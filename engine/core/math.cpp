/*
 * Implements the longer quaternion and colour functions. Rotations are built from half angles and
 * combined by multiplication, where the right-hand factor acts first, and toEuler() reads the
 * angles back in the order fromEuler() applies them. Colours are converted between text and floats
 * from 0 to 1.
 */
#include "engine/core/math.h"

#include <cstdio>

namespace engine {

Quat Quat::angleAxis(float degrees, Vec3 axis) {
    Vec3 n = axis.normalized();
    float half = degrees * kDegToRad / 2;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::fromEuler(Vec3 d) {
    // Rotation about z first, then x, then y (as scene editors apply Euler angles).
    return angleAxis(d.y, {0, 1, 0}) * angleAxis(d.x, {1, 0, 0}) * angleAxis(d.z, {0, 0, 1});
}

Quat Quat::operator*(const Quat& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::rotate(Vec3 v) const {
    // Equals q * v * inverse(q) for a unit quaternion, with two cross products instead of two full
    // multiplications.
    Vec3 u{x, y, z};
    Vec3 t = cross(u, v) * 2.0f;
    return v + t * w + cross(u, t);
}

Vec3 Quat::toEuler() const {
    auto wrap = [](float deg) {
        float r = std::fmod(deg, 360.0f);
        if (r < 0) r += 360.0f;
        // Values just below 360 are taken as rounding noise around 0, so a tiny negative angle
        // does not read as a full turn.
        if (r >= 359.9995f) r = 0;
        return r;
    };
    float sinX = 2 * (w * x - y * z);
    // Rounding can push the sine past 1, where asin gives NaN; the angle is then pinned to 90
    // degrees with the sine's sign.
    float ex = std::abs(sinX) >= 1 ? std::copysign(kPi / 2, sinX) : std::asin(sinX);
    float ey = std::atan2(2 * (w * y + x * z), 1 - 2 * (x * x + y * y));
    float ez = std::atan2(2 * (w * z + x * y), 1 - 2 * (x * x + z * z));
    return {wrap(ex / kDegToRad), wrap(ey / kDegToRad), wrap(ez / kDegToRad)};
}

Quat slerp(Quat a, Quat b, float t) {
    float d = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation, so flipping b picks the shorter arc.
    if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
    // For nearly equal inputs sin(theta) approaches 0 and the division below loses its precision,
    // so blend linearly and restore unit length.
    if (d > 0.9995f) {
        Quat r{lerp(a.x, b.x, t), lerp(a.y, b.y, t), lerp(a.z, b.z, t), lerp(a.w, b.w, t)};
        float n = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z + r.w * r.w);
        return {r.x / n, r.y / n, r.z / n, r.w / n};
    }
    float theta = std::acos(d);
    float sa = std::sin((1 - t) * theta) / std::sin(theta), sb = std::sin(t * theta) / std::sin(theta);
    return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

std::optional<Color> Color::parse(std::string_view text) {
    struct Named { std::string_view name; Color color; };
    static constexpr Named names[] = {
        {"white", {1, 1, 1, 1}},  {"black", {0, 0, 0, 1}},  {"red", {1, 0, 0, 1}},
        {"green", {0, 1, 0, 1}},  {"blue", {0, 0, 1, 1}},   {"yellow", {1, 0.92f, 0.016f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}}, {"grey", {0.5f, 0.5f, 0.5f, 1}}};
    for (const auto& n : names)
        if (n.name == text) return n.color;
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t value = 0;
    for (char c : text.substr(1)) {
        int digit;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        else return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    if (text.size() == 7) return Color::rgb(value);
    // "#ff000080" reads as 0xff000080: the shift leaves 0xff0000 for the colour, and the low byte
    // gives alpha 128 / 255, about 0.502.
    return Color::rgb(value >> 8, (value & 0xff) / 255.0f);
}

std::string Color::hex() const {
    // Adding 0.5 rounds to the nearest step: 0.5 becomes 127.5 + 0.5 = 128, printed as 80.
    auto byte = [](float f) { return static_cast<unsigned>(std::clamp(f, 0.0f, 1.0f) * 255.0f + 0.5f); };
    // One '#', eight digits and the terminator fill it exactly.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", byte(r), byte(g), byte(b), byte(a));
    return buf;
}

}  // namespace engine
