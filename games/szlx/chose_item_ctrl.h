#pragma once
// ChoseItemCtrl: the presenter of the level chooser's buttons: a passed, the
// next open or a locked look, and the level number on passed and open levels.
// A locked level shows a padlock; a button beyond the last level (still to
// come) has a lighter look of its own and three dots instead.
#include "engine/core/ref.h"
#include "engine/render/draw_list.h"
#include "games/szlx/item_data.h"
#include "shell/play/level_progress.h"

#include <memory>
#include <vector>

namespace szlx {

class ChoseItemCtrl : public ItemCtrl {
public:
    static engine::Ref<ChoseItemCtrl> Instance;

    std::string typeName() const override { return "ChoseItemCtrl"; }

    // [0] the next open level, [1] a passed level, [2] a locked level, [3] one to come.
    std::vector<std::shared_ptr<const engine::ImageData>> ItemStyles;
    std::shared_ptr<const engine::ImageData> LockMark, ComingMark;  // a locked level's padlock; the dots

    szlx::ItemProp GetProp(int) override { return ItemProp::Body; }
    engine::Color GetColor(int) override { return {1, 1, 1, 1}; }
    void SetShowText(int value, engine::Text* textobj) override;
    void SetShowImage(int value, engine::Image* imageobj) override;
    void SetShowStyle(int value, engine::Image* imageobj) override;

    // Level `value` as the chooser shows it now: passed up to the storer's
    // MaxPass, the next one open when it exists, the rest locked.
    static play::LevelState StateOf(int value);
    // Level `value` lies beyond the last one (locked until it is made).
    static bool IsComing(int value);

protected:
    void awake() override { Instance.reset(this); }
};

}  // namespace szlx
