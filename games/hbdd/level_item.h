#pragma once
// LevelItem: one button of the level chooser. An open button loads its
// level; a locked one says the levels before it must be passed first.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace hbdd {

class LevelItem : public engine::Component {
public:
    std::string typeName() const override { return "LevelItem"; }

    engine::Ref<engine::Text> nText;  // the number, the child "Image/Text"
    bool isClick = false;             // open
    int dicType = 0;                  // the game's number

    void Init(bool nClick, int nType);
    void OnClick();

protected:
    void awake() override;
};

}  // namespace hbdd
