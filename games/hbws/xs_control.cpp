/*
 * Builds and styles the column of layer buttons, each carrying a small flat map of its layer.
 * CreateMapClick clears the old maps, sizes and numbers the buttons a block needs and hangs a
 * fresh grid of cells under each. The cells get no colour here: InitUI passes the request on to
 * each ShowXS. The other InitUI marks one button as chosen, and GetXQ finds a button by layer.
 * They all work on btnList, and the numbers GetXQ matches are those the last CreateMapClick gave
 * out.
 */
#include "games/hbws/xs_control.h"

#include "engine/core/world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "games/hbws/l_control.h"
#include "games/hbws/show_xs.h"
#include "games/hbws/xs_item.h"
#include "shell/ui/widgets.h"

#include <algorithm>
#include <string>

namespace hbws {

engine::Ref<xsControl> xsControl::nInstace;

namespace {

// One layer map under `holder`: rows "HItem" of cells "LItem", at `pitch`,
// placed at `at`.
ShowXS& buildMap(engine::GameObject& holder, int n, float pitch, engine::Vec2 at, int layer) {
    engine::World::Batch batch(holder.world());
    engine::GameObject& map = widgets::node(holder, "Map", at, {0, 0});
    auto& show = map.addComponent<ShowXS>();
    show.y = layer;
    // Square cells on a grey ground: at this size corners and outlines would
    // not show, and every cell's rounding costs a frame as much as a cube.
    const float extent = pitch * static_cast<float>(n);
    // Cells are placed by their centres from 0 to pitch × (n - 1), so the ground is centred
    // halfway along that: with n = 8 and pitch 10, at 35 with side 80, reaching half a pitch
    // beyond the outer cells.
    const float middle = pitch * static_cast<float>(n - 1) / 2;
    auto& ground = widgets::rect(map, "Ground", {middle, middle}, {extent, extent}, theme::inkMuted);
    ground.raycastTarget = false;
    const float side = pitch * 0.84f;
    for (int r = 0; r < n; ++r) {
        engine::GameObject& row = widgets::node(map, "HItem", {0, 0}, {0, 0});
        for (int c = 0; c < n; ++c) {
            engine::GameObject& o = widgets::node(
                row, "LItem", {pitch * static_cast<float>(c), pitch * static_cast<float>(r)}, {side, side});
            auto& image = o.addComponent<engine::Image>();
            image.raycastTarget = false;  // the button takes the tap
            auto& item = o.addComponent<xsItem>();
            // Column is x and row is z, so the cell's place in the grid matches the cube it stands
            // for.
            item.dicPosition = {static_cast<float>(c), static_cast<float>(r)};
            item.cellImage.reset(&image);
        }
    }
    return show;
}

}  // namespace

void xsControl::awake() { nInstace.reset(this); }

// Hides every button as well as destroying its maps, so buttons a smaller block doesn't need stay
// out of sight.
void xsControl::ClearMaps() {
    for (const auto& ref : btnList) {
        LControl* button = ref.get();
        if (!button) continue;
        button->gameObject().setActive(false);
        if (engine::GameObject* holder = button->cubeShow.get())
            for (engine::GameObject* map : holder->children()) world().destroy(*map);
    }
}

void xsControl::CreateMapClick(int nNumber, int yCount) {
    ClearMaps();
    const int count = static_cast<int>(btnList.size());
    const int shown = std::clamp(yCount, 0, count);
    // The column has been cleared by now, so an empty block leaves it blank; returning here also
    // keeps the divisions below from dividing by zero.
    if (shown == 0 || nNumber <= 0) return;
    // The shown buttons stacked from the column's top, each as tall as its
    // map needs, half a gap at both ends so the highlighted one stays inside.
    const float step = columnHeight / static_cast<float>(shown);
    // Taking the gap, label band and 12 units of padding off the step keeps height + gap within
    // one step, so the stack fits columnHeight.
    const float room = std::min(mapSide, step - gap - labelBand - 12);
    const float pitch = std::min(wightCub, room / static_cast<float>(nNumber));
    const float height = labelBand + pitch * static_cast<float>(nNumber) + 12;
    const float centring = -pitch * static_cast<float>(nNumber - 1) / 2;
    for (int i = 0; i < shown; ++i) {
        // With 6 buttons and 4 layers, layer 0 takes index 5 and layer 3 index 2; indices 0 and 1
        // stay hidden.
        const int index = count - 1 - i;  // the top button is the highest layer
        LControl* button = btnList[static_cast<std::size_t>(index)].get();
        engine::GameObject* holder = button ? button->cubeShow.get() : nullptr;
        if (!holder) continue;
        button->cNumber = i;
        engine::GameObject& o = button->gameObject();
        const int fromTop = shown - 1 - i;
        if (auto* rect = o.getComponent<engine::RectTransform>()) {
            rect->setAnchoredPosition({0, -gap / 2 - height / 2 - (height + gap) * static_cast<float>(fromTop)});
            rect->setSize({buttonWidth, height});
        }
        if (engine::Text* label = button->label.get()) {
            label->text = std::to_string(i + 1) + " 层";
            if (auto* rect = label->gameObject().getComponent<engine::RectTransform>())
                rect->setAnchoredPosition({0, height / 2 - labelBand / 2 - 2});
        }
        if (auto* rect = holder->getComponent<engine::RectTransform>()) rect->setAnchoredPosition({0, -labelBand / 2});
        o.setActive(true);
        // Drops the enlargement a button may still have from being the chosen one.
        o.setLocalScale({1, 1, 1});
        buildMap(*holder, nNumber, pitch, {centring, centring}, i);
    }
}

void xsControl::InitUI() {
    for (const auto& ref : btnList) {
        LControl* button = ref.get();
        engine::GameObject* holder = button ? button->cubeShow.get() : nullptr;
        if (!holder || !button->gameObject().activeSelf()) continue;
        // A destroyed map can still be among the children, so it is skipped.
        for (engine::GameObject* map : holder->children())
            if (ShowXS* show = map->destroyed() ? nullptr : map->getComponent<ShowXS>()) show->InitUI();
    }
}

// Restyles every button, so the previous choice is undone in the same pass; a null dicTry leaves
// none highlighted.
void xsControl::InitUI(const LControl* dicTry) {
    for (const auto& ref : btnList)
        if (LControl* button = ref.get()) {
            const bool chosen = button == dicTry;
            const float s = chosen ? 1.1f : 1.0f;
            button->gameObject().setLocalScale({s, s, 1});
            // The border says it too, where the size alone is hard to see.
            if (auto* face = button->gameObject().getComponent<engine::Image>()) {
                face->outlineWidth = chosen ? 4 : 2;
                face->outlineColor = chosen ? theme::primary : theme::shadow;
            }
        }
}

// Hidden buttons keep the cNumber of an earlier, taller block, so only active ones may match;
// otherwise the result is nullptr.
LControl* xsControl::GetXQ(int nLevel) const {
    for (const auto& ref : btnList)
        if (LControl* button = ref.get())
            if (button->gameObject().activeSelf() && button->cNumber == nLevel) return button;
    return nullptr;
}

}  // namespace hbws
