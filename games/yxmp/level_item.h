#pragma once
// LevelItem: one button of the level list. Stages up to MaxPass show their
// number on PassImage, the next one (within MaxLevel) on NpassImage, the
// rest are locked. Passed and next stages start on a press; a locked one
// says why it is closed.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace yxmp {

class LevelItem : public engine::Component {
public:
    std::string typeName() const override { return "LevelItem"; }

    int value = 0;                     // its stage number
    engine::Ref<engine::Text> Text;    // the number
    engine::Ref<engine::Image> Image;  // the picture

    void Init(int v);
    void OnClick();
    // Passed or next to play.
    bool Open() const;

private:
    void Refresh();
};

}  // namespace yxmp
