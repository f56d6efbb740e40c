/*
 * Builds the grid of tappable cells for one layer, under the component's own object.
 * CreateMapClick empties the old grid, picks a pitch, then creates the map, its rows and its cells
 * inside one batch. The panel is initialised after the batch closes, once its cells exist with
 * their fields set.
 */
#include "games/hbws/creat_panel.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/hbws/l_item_controy.h"
#include "games/hbws/panel_map_control.h"
#include "games/hbws/rules.h"
#include "shell/ui/widgets.h"

#include <algorithm>

namespace hbws {

namespace {

// The click handler holds a Ref, not a raw pointer, so a tap that outlives its cell finds null and
// does nothing. A cell fills 88% of the pitch, which leaves the gap between neighbours.
void buildCell(engine::GameObject& row, int c, int layer, int r, float pitch) {
    const float side = pitch * 0.88f;
    engine::GameObject& o = widgets::node(row, "LItem", {pitch * static_cast<float>(c), pitch * static_cast<float>(r)},
                                          {side, side});
    o.setName(CellName({c, layer, r}));
    auto& image = o.addComponent<engine::Image>();
    image.shape.shape = engine::Shape::RoundedRect;
    image.shape.cornerRadius = side * 0.16f;
    image.outlineWidth = 3;
    image.outlineColor = engine::Color::rgb(0x2B2D42, 0.22f);
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic.reset(&image);
    button.hoverTint = {0.92f, 0.92f, 0.92f, 1};
    button.pressedTint = {0.75f, 0.75f, 0.75f, 1};
    auto& item = o.addComponent<lItemControy>();
    item.dicPosition = {static_cast<float>(c), static_cast<float>(layer), static_cast<float>(r)};
    item.cellImage.reset(&image);
    engine::Ref<lItemControy> ref(item);
    button.onClick.add([ref] {
        if (lItemControy* cell = ref.get()) cell->ItemClick();
    });
}

}  // namespace

// With the defaults, 486 / 81 = 6, so up to six cells keep the full pitch; eight get 486 / 8 =
// 60.75.
float CreatPanel::PitchFor(int n) const {
    return n > 0 ? std::min(wightCub, fitSide / static_cast<float>(n)) : wightCub;
}

void CreatPanel::Clear() {
    for (engine::GameObject* child : gameObject().children()) world().destroy(*child);
}

void CreatPanel::CreateMapClick(int nNumber, int y) {
    Clear();
    if (nNumber < 1) return;
    const float pitch = PitchFor(nNumber);
    // Cell 0 sits half the grid's span before the centre: five cells at pitch 81 start at -162 and
    // end at 162.
    const float offset = -pitch * static_cast<float>(nNumber - 1) / 2;
    PanelMapControl* panel = nullptr;
    {
        engine::World::Batch batch(world());  // fields first, then the components wake
        engine::GameObject& map = widgets::node(gameObject(), "Map", {offset, offset}, {0, 0});
        panel = &map.addComponent<PanelMapControl>();
        panel->MapNumber = y;
        PanelMapControl::nInstace.reset(panel);  // the panel of record even before it wakes
        for (int r = 0; r < nNumber; ++r) {
            engine::GameObject& row = widgets::node(map, "HItem", {0, 0}, {0, 0});
            for (int c = 0; c < nNumber; ++c) buildCell(row, c, y, r, pitch);
        }
    }
    panel->InitData();
}

}  // namespace hbws
