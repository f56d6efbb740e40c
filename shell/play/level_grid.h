#pragma once
// LevelGrid: the level chooser's grid of N buttons over a scrolling list
// (widgets::scrollList). Button i ("Level<i>", with its picture "Image" and
// number "Image/Text") shows whether level i is passed, open (the next to
// play) or locked; a press hands the level and its state to `onPick`.
// Refresh is the only work it does: nothing happens per frame.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "shell/play/level_progress.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace play {

// The pictures of the three states (passed and open may be the same).
struct LevelLooks {
    std::shared_ptr<const engine::ImageData> passed;
    std::shared_ptr<const engine::ImageData> open;
    std::shared_ptr<const engine::ImageData> locked;
};

struct LevelGridLayout {
    engine::Vec2 position{0, -70};   // the list's centre in its parent
    engine::Vec2 viewSize{680, 1040};
    int columns = 5;
    float tile = 116;   // a button's side
    float pitch = 134;  // from one button to the next
    float top = 20;     // margin above the first row and below the last
    int fontSize = 40;
};

class LevelGrid : public engine::Component {
public:
    std::string typeName() const override { return "LevelGrid"; }

    LevelLooks looks;
    std::vector<engine::Ref<engine::GameObject>> buttons;  // level i + 1 at index i
    engine::Ref<engine::GameObject> content;                // the buttons' parent
    std::function<void(int level, LevelState state)> onPick;

    // Shows levels 1..passedUpTo passed, the next open, the rest locked:
    // their pictures, and the number on passed and open buttons only.
    void Refresh(int passedUpTo);
    // As of the last Refresh.
    LevelState StateOf(int level) const;
    engine::GameObject* Button(int level) const;
    int Count() const { return static_cast<int>(buttons.size()); }
    // A button's press.
    void Pick(int level);

private:
    int passedUpTo_ = 0;
};

// The grid "name" under `parent` with `levels` buttons, all locked until the
// first Refresh.
LevelGrid& BuildLevelGrid(engine::GameObject& parent, const std::string& name, int levels,
                          const LevelGridLayout& layout, LevelLooks looks);

}  // namespace play
