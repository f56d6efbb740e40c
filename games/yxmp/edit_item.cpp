/*
 * Draws one editor cell from its two values and mirrors them into the stage grids. Set does both
 * at once, so the cell and the data agree after each change. The indices must be set first, as
 * they say where in the grids to write. Being chosen only changes the outline.
 */
#include "games/yxmp/edit_item.h"

#include "games/yxmp/data_handler.h"
#include "shell/ui/theme.h"

namespace yxmp {

void EditItem::Init(int x, int y, int m, int o) {
    xindex = x;
    yindex = y;
    Set(m, o);
}

void EditItem::Set(int m, int o) {
    mvalue = m;
    ovalue = o;
    engine::Text* label = text.get();
    engine::Image* picture = image.get();
    std::string shown;
    engine::Color colour = ncolor;
    // A piece hides what lies under it: board 2 with piece 3 shows a 3 in the piece colour. Only
    // without a piece does the board value decide between hole, target and plain.
    if (ovalue >= 1) {
        shown = std::to_string(ovalue);
        colour = ocolor;
    } else if (mvalue < 0) {
        colour = dcolor;
    } else if (mvalue > 0) {
        shown = std::to_string(mvalue);
    }
    if (label) {
        label->text = shown;
        label->setColor(ovalue >= 1 ? theme::onPrimary : theme::ink);
    }
    if (picture) picture->setColor(colour);
    DataHandler* handler = DataHandler::Instance.get();
    // A cell outside the current grid still shows its values but writes nothing.
    if (!handler || !handler->data || !handler->data->maps.Contains(xindex, yindex)) return;
    handler->data->maps.at(xindex, yindex) = mvalue;
    handler->data->nums.at(xindex, yindex) = ovalue;
    // The pieces in play follow the starting pieces, so an edit can be tried at once.
    handler->data->oprs.at(xindex, yindex) = ovalue;
}

void EditItem::Chose() {
    chose = true;
    ShowChosen();
}

void EditItem::Reset() {
    chose = false;
    ShowChosen();
}

// The chosen cell carries an outline, so the designer sees what Set and the
// keys act on (a hole included).
void EditItem::ShowChosen() {
    if (engine::Image* picture = image.get()) {
        picture->outlineWidth = chose ? 6.0f : 2.0f;
        picture->outlineColor = chose ? theme::accent : engine::Color{0, 0, 0, 0.25f};
    }
}

}  // namespace yxmp
