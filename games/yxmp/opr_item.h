#pragma once
// OprItem: one numbered piece on the board. A swipe moves it one cell when
// the cell it aims at is on the board, free and no hole; its colour says
// whether it stands on its own target (RightColor), on no target
// (NormalColor) or on another number's (ErrorColor). The move that brings
// it onto its own target with every other target covered passes the stage.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

namespace yxmp {

class OprItem : public engine::Component {
public:
    std::string typeName() const override { return "OprItem"; }

    int xindex = 0, yindex = 0;  // the piece's cell
    int value = 0;               // its number
    engine::Ref<engine::Text> text;    // the number label, the object's first child
    engine::Ref<engine::Image> image;  // the piece's picture, recoloured

    void Init(int x, int y, int v);
    // A swipe: Left 0, Right 1, Up 2, Down 3; anything else is ignored.
    void Move(int type);
    void Show();

protected:
    void awake() override;
};

}  // namespace yxmp
