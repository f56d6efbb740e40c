#pragma once
// LevelControl: the level chooser: ShowLevel buttons (the prefab
// "Gamehbws/LevelItem", made as needed and kept) in rows of ColCount under
// MapPanel, the content of a scrolling list, scrolled to the current
// level's row. Passed levels, the next open one and locked ones each have
// their picture.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"

#include <memory>

namespace engine {
class ScrollRect;
}

namespace hbws {

class LevelControl : public engine::Component {
public:
    static engine::Ref<LevelControl> Instance;

    std::string typeName() const override { return "LevelControl"; }

    float ItemHeight = 134;  // row pitch (and column pitch)
    int ColCount = 5;        // buttons a row
    engine::Ref<engine::GameObject> MapPanel;  // the buttons' parent
    engine::Ref<engine::ScrollRect> scroll;    // the list MapPanel scrolls in
    std::shared_ptr<const engine::ImageData> LockImage, PassImage, NpassImage;

    void ShowMap();

protected:
    void awake() override;
};

}  // namespace hbws
