#pragma once
// CubeItem: one cube of a 黑白无双 block. It knows its place (x and z across
// the layer, y the layer) and its colour, shown by its box's material; when
// it first runs it registers with GameControl.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/mesh_box.h"

namespace hbws {

class CubeItem : public engine::Component {
public:
    static constexpr engine::Color kBlack = engine::Color::rgb(0x23252F);
    static constexpr engine::Color kWhite = engine::Color::rgb(0xFBFBF8);

    std::string typeName() const override { return "CubeItem"; }

    int x = 0, y = 0, z = 0;
    engine::Color bMatari = kBlack;  // the black material
    engine::Color wMatari = kWhite;  // the white material
    bool isDiscolour = false;        // true = black
    engine::Ref<engine::MeshBox> box;

    // Black ↔ white, with the material.
    void fzType();
    void InitData(int px, int py, int pz);
    // Sets the colour and the material to match.
    void SetDiscolour(bool black);

protected:
    void awake() override;
};

}  // namespace hbws
