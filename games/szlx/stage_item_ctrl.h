#pragma once
// StageItemCtrl: the presenter of the playing grid. Start cells take the
// start colours in turn and show the start picture; numbers show as text,
// every number in one type size, so "12" reads as large as "7".
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "games/szlx/item_data.h"

#include <memory>
#include <vector>

namespace szlx {

class StageItemCtrl : public ItemCtrl {
public:
    static engine::Ref<StageItemCtrl> Instance;

    std::string typeName() const override { return "StageItemCtrl"; }

    std::shared_ptr<const engine::ImageData> ItemStyle;                 // every cell's background
    std::vector<std::shared_ptr<const engine::ImageData>> ItemSprites;  // by value; 0 the start picture
    int NumberSize = 50;  // the numbers' type size, canvas units
    std::vector<engine::Color> StartColors;
    int StartIndex = 0;  // the next start colour to hand out

    szlx::ItemProp GetProp(int value) override;
    engine::Color GetColor(int value) override;
    void SetShowText(int value, engine::Text* textobj) override;
    void SetShowImage(int value, engine::Image* imageobj) override;
    void SetShowStyle(int value, engine::Image* imageobj) override;
    void Reset() { StartIndex = 0; }

protected:
    void awake() override;
};

}  // namespace szlx
