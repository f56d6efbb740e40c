/*
 * Keeps one tile's position, number and digit faces in step, and passes its taps to GameControy.
 * SetPosition and Show are separate because a slide changes where a tile stands but not what it
 * shows.
 */
#include "games/szhrd/item_controy.h"

#include "engine/core/game_object.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/rules.h"

namespace szhrd {

namespace detail_item {

// Digit d is child d of imgs; a missing holder, child or image gives nullptr, which setPicture
// then stores.
std::shared_ptr<const engine::ImageData> digit(const engine::GameObject* imgs, int d) {
    if (!imgs || d < 0 || static_cast<std::size_t>(d) >= imgs->childCount()) return nullptr;
    const engine::Image* image = imgs->child(static_cast<std::size_t>(d)).getComponent<engine::Image>();
    return image ? image->picture : nullptr;
}

void setPicture(const engine::Ref<engine::Image>& image, std::shared_ptr<const engine::ImageData> picture) {
    if (engine::Image* i = image.get()) i->picture = std::move(picture);
}

void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace detail_item

void ItemControy::ItemClick() {
    GameControy* game = GameControy::nInstace.get();
    if (dicID == -1 || !game) return;
    game->Tap(*this);
}

void ItemControy::SetPosition(int p) {
    dicID = p;
    gameObject().setName(std::to_string(p));
}

void ItemControy::Show(int number, const engine::GameObject* imgs) {
    showID = number;
    // Returns before touching the faces, which stay hidden along with the object.
    if (number == kEmpty) {
        gameObject().setActive(false);
        return;
    }
    gameObject().setActive(true);
    const bool twoDigits = number >= 10;
    detail_item::setActive(one, !twoDigits);
    detail_item::setActive(two, twoDigits);
    // 42 puts 4 on the tens and 2 on the units; the largest number, 63 on 8 × 8, still fits two
    // digits.
    if (twoDigits) {
        detail_item::setPicture(tensDigit, detail_item::digit(imgs, number / 10 % 10));
        detail_item::setPicture(unitsDigit, detail_item::digit(imgs, number % 10));
    } else {
        detail_item::setPicture(oneDigit, detail_item::digit(imgs, number));
    }
}

}  // namespace szhrd
