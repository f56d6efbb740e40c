// The level list: button 1 of the scene and one copy per further level,
// laid out q to a row inside the scroll view's content.
#include "engine/core/log.h"
#include "engine/ui/scroll_rect.h"
#include "games/slidebox/menu/menu_handler.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace slidebox {

namespace {

using engine::RectTransform;
using engine::Vec2;

}  // namespace

// Places the buttons on a grid first, then moves them under one centred holder and sizes the
// content to fit. Call it once per scene: clear() empties the list, but copies and a holder from
// an earlier call are not removed here.
void MenuHandler::ChooseLevelsGrid(int levelsQty) {
    RectTransform* content = scSettings_.scrollContent.get();
    if (content) content->setAnchoredPosition({0, 0});
    const int q = settings_.qtyBtnInColumns;
    if (q <= 0) {
        engine::log().error("QtyBtnInColumns == 0");
        return;
    }
    if (levelsQty <= 0) {
        engine::log().error("Didn't find any levela");
        return;
    }
    engine::GameObject* templ = scSettings_.btnLevel.get();
    if (!templ || !templ->parent() || !templ->getComponent<RectTransform>()) {
        engine::log().error("MenuHandler: the level-button template is missing; no level list");
        return;
    }
    engine::GameObject& parent = *templ->parent();

    BtnsChooseLvl.clear();
    BtnsChooseLvl.emplace_back(*templ);
    for (int n = 1; n < levelsQty; ++n) {
        // Without a spawner the list holds the template alone, and the layout below still runs for
        // it.
        if (!scSettings_.spawnBtnLevel) {
            engine::log().error("MenuHandler: no way to copy the level button; the list stops at {}", n);
            break;
        }
        // Names count from 0 and labels from 1: the copy for n = 1 is "BtnLevel1" and reads 2.
        engine::GameObject& copy = scSettings_.spawnBtnLevel(parent, std::string("BtnLevel").append(std::to_string(n)));
        copy.setLocalScale(templ->localScale());
        BtnChooseLevel button(copy);
        if (button.text) button.text->text = std::to_string(n + 1);
        BtnsChooseLvl.push_back(std::move(button));
    }

    const Vec2 size = templ->getComponent<RectTransform>()->size();
    const float w = size.x, h = size.y;
    const Vec2 gap = settings_.gapBtnLvl;
    const int count = static_cast<int>(BtnsChooseLvl.size());
    // Rounds up so that a part-filled row counts: 10 buttons at 4 a row give 13 / 4 = 3 rows.
    const int rows = (count + q - 1) / q;
    // Starts inside out, so the first button placed sets both corners of the box.
    Vec2 low{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    for (int k = 0; k < count; ++k) {
        RectTransform* rect = BtnsChooseLvl[static_cast<std::size_t>(k)].rectTrans.get();
        if (!rect) continue;
        const int row = k / q, column = k % q;
        // The row step uses the width: the buttons are squares.
        const Vec2 pos{-(w + gap.x) + column * (w + gap.x), -row * (w + gap.y)};
        rect->setAnchoredPosition(pos);
        rect->gameObject().setActive(true);
        low = {std::min(low.x, pos.x - w / 2), std::min(low.y, pos.y - h / 2)};
        high = {std::max(high.x, pos.x + w / 2), std::max(high.y, pos.y + h / 2)};
    }
    // Counts one gap per row, the last included: 3 rows of height 100 with a gap of 24 give 372.
    gridHeight = rows * h + rows * gap.y;

    // One holder at the centre of the buttons' box, hung from the top centre of the content.
    engine::GameObject& holder = parent.world().createObject("Btns Holder", content ? &content->gameObject() : &parent);
    auto& holderRect = holder.addComponent<RectTransform>();
    holderRect.sizeDelta = {high.x - low.x, high.y - low.y};
    const Vec2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
    for (auto& button : BtnsChooseLvl) {
        RectTransform* rect = button.rectTrans.get();
        if (!rect) continue;
        // Read before the parent and anchors change, since the position is relative to them.
        // Taking off the centre keeps the spacing: with 4 full columns of width 100 and gap 24, x
        // runs from -124 to 248, the centre is 62, and the outer columns land at -186 and 186.
        const Vec2 pos = rect->anchoredPosition();
        rect->gameObject().setParent(&holder);
        rect->anchorAt({0.5f, 0.5f});
        rect->setAnchoredPosition({pos.x - centre.x, pos.y - centre.y});
    }
    holderRect.anchorMin = holderRect.anchorMax = {0.5f, 1};
    holderRect.pivot = {0.5f, 0.5f};
    // This is half the content height set below, so the holder sits in the content's middle: with
    // h = 100 and gridHeight = 372, y is -236 in a content 472 high.
    holderRect.setAnchoredPosition({0, -gridHeight / 2 - h / 2});

    if (content) {
        content->setSize({content->size().x, h + gridHeight});
        content->setAnchoredPosition({0, 0});
    }
    // Comes last, so that the scroll view is clamped with the content already at its new size.
    FitScrollView();
}

// Needs the list built by ChooseLevelsGrid, because the button's parent must be the holder. Level
// numbers count from 1; one outside the list leaves the scroll as it is.
void MenuHandler::ScrollToLevel(int levelNumber) {
    RectTransform* content = scSettings_.scrollContent.get();
    RectTransform* view = scSettings_.scrollView.get();
    engine::ScrollRect* scroll = view ? view->gameObject().getComponent<engine::ScrollRect>() : nullptr;
    if (!content || !view || !scroll || levelNumber < 1 || levelNumber > static_cast<int>(BtnsChooseLvl.size())) return;
    RectTransform* button = BtnsChooseLvl[static_cast<std::size_t>(levelNumber - 1)].rectTrans.get();
    engine::GameObject* holder = button ? button->gameObject().parent() : nullptr;
    RectTransform* holderRect = holder ? holder->getComponent<RectTransform>() : nullptr;
    if (!holderRect) return;
    const float range = content->size().y - view->size().y;
    // Content no taller than the view has nothing to scroll, and a range of 0 would be divided by
    // below.
    if (range <= 0) return;
    // The holder hangs from the content's top; the buttons sit in it.
    const float fromTop = -(holderRect->anchoredPosition().y + button->anchoredPosition().y);
    // Position 1 is the top of the list and 0 the bottom. With a view 300 high and content 472
    // high, the range is 172: a button 236 from the top gives offset 86 and position 0.5, while
    // one at 112 is clamped to offset 0.
    const float offset = std::clamp(fromTop - view->size().y / 2, 0.0f, range);
    scroll->setVerticalNormalizedPosition(1 - offset / range);
}

// Stretches the scroll view from the bottom marker up to the lower edge of the top bar, using the
// two markers to measure the height.
void MenuHandler::FitScrollView() {
    RectTransform* dotDown = scSettings_.dotDown.get();
    RectTransform* dotUp = scSettings_.dotUp.get();
    RectTransform* top = scSettings_.topObj.get();
    RectTransform* view = scSettings_.scrollView.get();
    if (!dotDown || !dotUp || !top || !view) {
        engine::log().warn("MenuHandler: scroll view markers missing; the level list keeps its size");
        return;
    }
    dotDown->anchorAt({0.5f, 0});
    dotDown->setAnchoredPosition({0, 0});
    // Both markers must read from the top edge before they are subtracted. In a parent 1000 high
    // this one reads -1000; with the other at -100, the view becomes 900 high.
    dotDown->anchorAt({0.5f, 1});  // stays where it is: only its anchored position reads anew
    dotUp->anchorAt({0.5f, 1});
    dotUp->setAnchoredPosition({0, top->anchoredPosition().y - top->size().y / 2});
    const float height = dotUp->anchoredPosition().y - dotDown->anchoredPosition().y;
    view->setSize({view->size().x, height});
    view->setAnchoredPosition({view->anchoredPosition().x, -top->size().y / 2});
    if (auto* scroll = view->gameObject().getComponent<engine::ScrollRect>()) scroll->clampContent();
}

}  // namespace slidebox
