#pragma once
// LevelControl: the level list. ShowMap gives its ShowLevel buttons (the play
// kit's level grid) their stage numbers and looks, and scrolls the row of
// the stage on screen into view. One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "shell/play/level_grid.h"

#include <memory>

namespace yxmp {

class LevelControl : public engine::Component {
public:
    static engine::Ref<LevelControl> Instance;

    std::string typeName() const override { return "LevelControl"; }

    engine::Ref<engine::GameObject> MapPanel;  // the list's content
    int ItemHeight = 134;                      // one row of buttons
    int ColCount = 5;                          // buttons per row
    std::shared_ptr<const engine::ImageData> LockImage, PassImage, NpassImage;
    engine::Ref<play::LevelGrid> grid;  // the buttons' layout

    void ShowMap();

protected:
    void awake() override;
};

}  // namespace yxmp
