/*
 * Turns a template into a tree of objects: a masked root, n rows, n cells in each, and in each
 * cell a tile with its symbol. MapControy::awake later numbers rows and cells by child order, so
 * they must be made top to bottom and left to right. The references between a tile, its face and
 * its symbol are set here, before the components wake.
 */
#include "games/mhxw/board_builder.h"

#include "engine/core/world.h"
#include "engine/ui/masks.h"
#include "games/mhxw/board_layout.h"
#include "games/mhxw/img_controy.h"
#include "games/mhxw/item_controy.h"
#include "games/mhxw/map_controy.h"
#include "shell/play/colour_symbols.h"
#include "shell/ui/widgets.h"

namespace mhxw {

// For n = 6 this gives "map6" with pitch 104 and tiles 104 - 9 = 95 across, so the board is 624
// wide.
BoardTemplate BoardTemplate::OfSize(int n) {
    return {"map" + std::to_string(n), n, {kBoardX, kBoardY}, CellPitch(n), TileSide(n)};
}

MapControy& BuildBoard(engine::GameObject& parent, const BoardTemplate& t) {
    // Without the batch MapControy would wake while the root is still empty, count no rows and end
    // up with a mapLength of 0.
    engine::World::Batch batch(parent.world());  // fields first, then the components wake
    const float side = t.pitch * static_cast<float>(t.n);
    engine::GameObject& root = widgets::node(parent, t.name, t.localPosition, {side, side});
    root.addComponent<engine::RectMask>();  // a tile sliding off an edge disappears behind it
    auto& map = root.addComponent<MapControy>();
    for (int y = 0; y < t.n; ++y) {
        // Every row lies at the board's centre; a cell's own offset carries its height too. On a 4
        // × 4 board cell (0, 0) is at (-225, 225).
        engine::GameObject& row = widgets::node(root, "row", {0, 0}, {side, t.pitch});
        for (int x = 0; x < t.n; ++x) {
            const CanvasPoint at = CellOffset(t.n, {x, y});
            engine::Image& slot = widgets::rect(row, "cell", {at.x, at.y}, {t.pitch - 2, t.pitch - 2}, theme::surfaceAlt);
            // Presses on a cell reach the board too: mid-slide a cell may lie bare.
            slot.raycastTarget = true;
            slot.shape.shape = engine::Shape::RoundedRect;
            slot.shape.cornerRadius = t.pitch * 0.14f;
            slot.gameObject().addComponent<ItemControy>();
            engine::Image& face = widgets::rect(slot.gameObject(), "tile", {0, 0}, {t.tileSide, t.tileSide}, theme::inkMuted);
            face.shape.shape = engine::Shape::RoundedRect;
            face.shape.cornerRadius = t.tileSide * 0.16f;
            face.outlineWidth = 2;
            face.outlineColor = engine::Color::rgb(0x000000, 0.12f);
            auto& tile = face.gameObject().addComponent<ImgControy>();
            tile.image.reset(&face);
            tile.symbol.reset(&play::AddColourSymbol(face.gameObject(), t.tileSide * 0.5f));
        }
    }
    // With this reference set, awake can tell the node from the rows; counted as one, it would
    // make mapLength n + 1.
    map.MovePosition.reset(&widgets::node(root, "MovePosition", {0, 0}, {0, 0}));
    return map;
}

}  // namespace mhxw
