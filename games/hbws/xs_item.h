#pragma once
// xsItem: one cell of a flat layer map, the cube at (x, z) of its map's layer.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace hbws {

class xsItem : public engine::Component {
public:
    static constexpr engine::Color kBlack = engine::Color::rgb(0x23252F);
    static constexpr engine::Color kWhite = engine::Color::rgb(0xFFFFFF);

    std::string typeName() const override { return "xsItem"; }

    engine::Vec2 dicPosition;  // x, z
    engine::Ref<engine::Image> cellImage;

    void SetBlack(bool black);
    bool black() const { return black_; }

private:
    bool black_ = false;
};

}  // namespace hbws
