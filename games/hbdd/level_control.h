#pragma once
// LevelControl: the level chooser. Its buttons (one per level, in order
// under btnParent, laid out by the play kit's LevelGrid) show the open
// levels (every level up to one past the highest passed) with their numbers
// and the rest locked.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "shell/play/level_grid.h"

#include <memory>

namespace hbdd {

class LevelControl : public engine::Component {
public:
    static engine::Ref<LevelControl> nLevelControl;

    std::string typeName() const override { return "LevelControl"; }

    std::shared_ptr<const engine::ImageData> LockImage;
    std::shared_ptr<const engine::ImageData> PassImage;
    std::shared_ptr<const engine::ImageData> NpassImage;  // not shown
    engine::Ref<engine::GameObject> btnParent;
    engine::Ref<play::LevelGrid> grid;  // the buttons' looks

    // Opens levels 1 to (highest level of game nGameName) + 1.
    void InitLevelBtn(int nGameName);

protected:
    void awake() override;
};

}  // namespace hbdd
