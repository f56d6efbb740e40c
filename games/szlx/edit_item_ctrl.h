#pragma once
// EditItemCtrl: the presenter of the editor's grid: every cell white on the
// plain background, its number (or "开始") written out.
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "games/szlx/item_data.h"

#include <memory>

namespace szlx {

class EditItemCtrl : public ItemCtrl {
public:
    static engine::Ref<EditItemCtrl> Instance;

    std::string typeName() const override { return "EditItemCtrl"; }

    std::shared_ptr<const engine::ImageData> ItemStyle;

    szlx::ItemProp GetProp(int value) override { return value == 0 ? ItemProp::Head : ItemProp::Body; }
    engine::Color GetColor(int) override { return {1, 1, 1, 1}; }
    void SetShowText(int value, engine::Text* textobj) override;
    void SetShowImage(int value, engine::Image* imageobj) override;
    void SetShowStyle(int value, engine::Image* imageobj) override;

protected:
    void awake() override { Instance.reset(this); }
};

}  // namespace szlx
