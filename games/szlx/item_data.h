#pragma once
// One cell of a 数字连线 grid (a playing cell, a chooser button or an editor
// cell): its place, number, whether it is on a line and the colour it shows.
// How a cell looks is up to its presenter (ItemCtrl), set by whoever creates
// the cell before it is initialised.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

namespace szlx {

enum class ItemProp { Head = 0, Body = 1 };
enum class ItemState { Unlink = 0, Linked = 1 };

// A presenter: decides the kind, colour, text, picture and background of a
// cell from its value. One per panel (StageItemCtrl, ChoseItemCtrl, EditItemCtrl).
class ItemCtrl : public engine::Component {
public:
    virtual szlx::ItemProp GetProp(int value) = 0;
    virtual engine::Color GetColor(int value) = 0;
    virtual void SetShowText(int value, engine::Text* textobj) = 0;
    virtual void SetShowImage(int value, engine::Image* imageobj) = 0;
    virtual void SetShowStyle(int value, engine::Image* imageobj) = 0;
};

class ItemData : public engine::Component {
public:
    std::string typeName() const override { return "ItemData"; }

    int ItemIndex = 0;  // row × columns + column
    int ItemValue = 0;  // 0 marks a start cell
    szlx::ItemState ItemState = szlx::ItemState::Unlink;
    szlx::ItemProp ItemProp = szlx::ItemProp::Body;
    engine::Color CurColor{1, 1, 1, 1};
    engine::Ref<engine::Text> ItemShow;    // the text child
    engine::Ref<engine::Image> ItemImage;  // the picture child
    engine::Ref<szlx::ItemCtrl> ItemCtrl;
    engine::Color InitColor{1, 1, 1, 1};

    void Init(int index, int value);
    void Init(int index, int value, engine::Color color);
    void Reset();
    void Link(engine::Color color);
    void SetValue(int value);
    void SetColor(engine::Color color);

    // The cell's own picture (its background), which carries its colour.
    engine::Image* Background() const;
};

}  // namespace szlx
