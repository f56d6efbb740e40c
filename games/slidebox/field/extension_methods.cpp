/*
 * Compares floats and colours, exactly or within a tolerance, and changes parts of a colour or
 * transform while keeping the rest. The setters read the current value first and write it back
 * with only the named parts replaced. Nothing here holds state of its own.
 */
#include "games/slidebox/field/extension_methods.h"

#include <cmath>
#include <limits>

namespace slidebox {

bool Approximately(float a, float b) {
    // The tolerance grows with the values: for 270 it is about 0.00027. Against 0 it shrinks with
    // the other value, so 0.0001 is not approximately 0. The second term lets 0 equal 0, where the
    // first term is 0 and the strict comparison would fail.
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
    return std::fabs(a - b) < tolerance;
}

bool ExtensionMethods::CompareRGB(engine::Color c1, engine::Color c2) {
    return c1.r == c2.r && c1.g == c2.g && c1.b == c2.b;
}

bool ExtensionMethods::ColorsEqual(engine::Color c1, engine::Color c2) {
    const float dr = c1.r - c2.r, dg = c1.g - c2.g, db = c1.b - c2.b, da = c1.a - c2.a;
    // One channel alone may differ by just under 0.00001; a single byte step, 1/255 or about
    // 0.0039, already makes two colours different.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

engine::Color ExtensionMethods::RetungWithAlpha(engine::Color colour, float alpha) { return colour.withAlpha(alpha); }

engine::Color ExtensionMethods::ColorSetAlpha(engine::Colored& target, float alpha) {
    const engine::Color colour = target.color().withAlpha(alpha);
    target.setColor(colour);
    return colour;
}

void ExtensionMethods::SetRGB(engine::Colored& sprite, engine::Color colour) {
    sprite.setColor(colour.withAlpha(sprite.color().a));
}

void ExtensionMethods::SetPos2D(engine::GameObject& obj, engine::Vec2 position) {
    const engine::Vec3 p = obj.position();
    obj.setPosition({position.x, position.y, p.z});
}

void ExtensionMethods::SetScale2D(engine::GameObject& obj, engine::Vec2 scale) {
    obj.setLocalScale({scale.x, scale.y, obj.localScale().z});
}

void ExtensionMethods::SetAngleZ(engine::GameObject& obj, float degrees) {
    const engine::Vec3 e = obj.rotation().toEuler();
    obj.setRotation(engine::Quat::fromEuler({e.x, e.y, degrees}));
}

engine::GameObject* ExtensionMethods::FindDeepChild(const engine::GameObject& parent, std::string_view name) {
    // Direct children are tested before any descent, so a direct child wins over a deeper match
    // under an earlier sibling.
    if (engine::GameObject* direct = parent.findChild(name)) return direct;
    for (std::size_t i = 0; i < parent.childCount(); ++i)
        if (engine::GameObject* found = FindDeepChild(parent.child(i), name)) return found;
    return nullptr;
}

std::string ExtensionMethods::StrBold(std::string_view text) {
    return std::string("<b>").append(text).append("</b>");
}

}  // namespace slidebox
