#pragma once
// Small colour, transform and text helpers of the board.
#include "engine/core/colored.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <string>
#include <string_view>

namespace engine {
class SpriteRenderer;
}

namespace slidebox {

// |a - b| below a millionth of the larger magnitude (or 8 of the smallest
// positive float near zero): what the board calls approximately equal.
bool Approximately(float a, float b);

struct ExtensionMethods {
    // Red, green and blue exactly equal; alpha ignored.
    static bool CompareRGB(engine::Color c1, engine::Color c2);
    // Equal as a whole: the squared differences of the four channels sum below 1e-10.
    static bool ColorsEqual(engine::Color c1, engine::Color c2);
    static engine::Color RetungWithAlpha(engine::Color colour, float alpha);
    // Keeps red, green and blue of a UI image, text or sprite; sets alpha; returns the new colour.
    static engine::Color ColorSetAlpha(engine::Colored& target, float alpha);
    // Sets red, green and blue, keeping the sprite's alpha.
    static void SetRGB(engine::Colored& sprite, engine::Color colour);
    // World x and y, keeping z.
    static void SetPos2D(engine::GameObject& obj, engine::Vec2 position);
    // Local x and y scale, keeping z.
    static void SetScale2D(engine::GameObject& obj, engine::Vec2 scale);
    // The z angle of the world rotation, keeping its x and y angles.
    static void SetAngleZ(engine::GameObject& obj, float degrees);
    // The direct child of that name, else the first match searching each
    // child depth first in child order; null when none.
    static engine::GameObject* FindDeepChild(const engine::GameObject& parent, std::string_view name);
    // "<b>text</b>", for log lines.
    static std::string StrBold(std::string_view text);
};

}  // namespace slidebox
