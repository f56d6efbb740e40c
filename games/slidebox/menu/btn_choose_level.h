#pragma once
// BtnChooseLevel: one button of the level list. Its number is the text of
// its label (its first child), so a clone renamed and relabelled is a new level.
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/slidebox/prefs/level_status.h"

#include <optional>

namespace slidebox {

class BtnChooseLevel {
public:
    using Status = LevelStatus;

    explicit BtnChooseLevel(engine::GameObject& button);

    engine::Ref<engine::RectTransform> rectTrans;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Text> text;
    engine::Ref<engine::Button> btn;

    // The label as a level number; nullopt (logged) when it is not a number.
    std::optional<int> Number() const;
    // The stored status of that level; Locked when the label is not a number.
    Status GetStatus() const;
};

// The whole text as a decimal integer (surrounding spaces allowed), else nullopt.
std::optional<int> ParseLevelNumber(const std::string& text);

}  // namespace slidebox
