/*
 * Paints one cell from its stored colour and the state of the stage. Init and Show store the new
 * value and end in Refresh, which asks StageControl whether colours are shown and takes the paint
 * from its list. The stage can therefore hide or reveal cells by calling Refresh alone, without
 * passing the colours again.
 */
#include "games/xzpt/map_item.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "games/xzpt/stage_control.h"
#include "shell/play/colour_symbols.h"

namespace XZPT {

// Colour 3 reads entry 2 and gives 5, while 0 or 5 gives -1.
int SymbolOf(int value) {
    static constexpr int kSymbols[] = {4, 2, 5, 6};
    return value >= 1 && value <= 4 ? kSymbols[value - 1] : -1;
}

void MapItem::awake() {
    if (!image) image.reset(gameObject().getComponent<engine::Image>());
    if (!symbol)
        if (engine::GameObject* mark = gameObject().findChild("Symbol")) symbol.reset(mark->getComponent<play::ColourSymbol>());
}

void MapItem::Init(int x, int y, int v) {
    xindex = x;
    yindex = y;
    Show(v);
}

void MapItem::Show(int v) {
    value = v;
    Refresh();
}

void MapItem::Refresh() {
    if (!image) image.reset(gameObject().getComponent<engine::Image>());
    engine::Image* picture = image.get();
    const StageControl* stage = StageControl::Instance.get();
    // Without a stage the look stays unchanged, but the value is already stored, so a later
    // Refresh paints it.
    if (!picture || !stage) return;
    play::ColourSymbol* mark = symbol.get();
    if (!stage->IsShow()) {
        picture->setColor(stage->HideColor);
        if (mark) mark->Hide();
        return;
    }
    if (value < 1 || static_cast<std::size_t>(value) > stage->ColorList.size()) {
        engine::log().error("旋转拼图: cell [{}, {}] has colour {}, which the colour list ({} entries) does not hold; "
                            "it is shown hidden",
                            xindex, yindex, value, stage->ColorList.size());
        picture->setColor(stage->HideColor);
        if (mark) mark->Hide();
        return;
    }
    // Colours count from 1 and the list from 0, so colour 1 takes entry 0.
    const engine::Color colour = stage->ColorList[static_cast<std::size_t>(value - 1)];
    picture->setColor(colour);
    if (mark) mark->Show(SymbolOf(value), colour);
}

}  // namespace XZPT
