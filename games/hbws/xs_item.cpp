/*
 * Keeps a cell's colour state and passes it to its image; the state is stored even when there is
 * no image, so black() still answers correctly.
 */
#include "games/hbws/xs_item.h"

namespace hbws {

void xsItem::SetBlack(bool black) {
    black_ = black;
    if (engine::Image* image = cellImage.get()) image->setColor(black ? kBlack : kWhite);
}

}  // namespace hbws
