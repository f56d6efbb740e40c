#pragma once
// LevelItem: one button of the level chooser, for level `value`: passed
// (its number, PassImage), the next open level (its number, NpassImage) or
// locked (no number, LockImage). Passed and open levels load; a locked one
// says so, and one beyond the last level says more are on their way.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace hbws {

class LevelItem : public engine::Component {
public:
    std::string typeName() const override { return "LevelItem"; }

    engine::Ref<engine::Text> Text;    // the child "Image/Text"
    engine::Ref<engine::Image> Image;  // the child "Image"
    int value = 0;

    void Init(int nValue);
    void Show();
    void OnClick();
};

// The prefab "Gamehbws/LevelItem": a button with its picture and number.
engine::GameObject& BuildLevelItem(engine::World& world, engine::GameObject* parent);

}  // namespace hbws
