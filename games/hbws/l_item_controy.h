#pragma once
// lItemControy: one cell of the 黑白无双 click panel, standing for the cube
// at (x, layer, z) of the layer the panel shows. A tap is recorded, flips
// the cube and its neighbours, tests for a pass and, while the level-making
// tool is on, is recorded as a solution step.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace hbws {

class lItemControy : public engine::Component {
public:
    static constexpr engine::Color kBlack = engine::Color::rgb(0x23252F);
    static constexpr engine::Color kWhite = engine::Color::rgb(0xFFFFFF);

    std::string typeName() const override { return "lItemControy"; }

    engine::Vec3 dicPosition;  // x, layer, z (whole numbers)
    engine::Ref<engine::Image> cellImage;

    // The cell's tap handler.
    void ItemClick();
    void SetBluk();
    void SetWhite();
    // Undo is not part of this game; the cell has nothing to take back.
    void cxClick() {}
    bool black() const { return black_; }

private:
    bool black_ = false;
};

}  // namespace hbws
