/*
 * Creates the objects that present the app information and wires them to the components that drive
 * them. The review panel and the more-games rows start hidden; HomeControl::Show and
 * OtherGameItem::InitData switch them on later. The advert callbacks work the other way round:
 * they pull the network order from InfoControl when asked.
 */
#include "shell/info/info_builders.h"

#include "ads/ads_control.h"
#include "engine/core/log.h"
#include "engine/ui/graphic.h"
#include "shell/core/game_data.h"
#include "shell/hub/hub_scene.h"
#include "shell/hub/scene_load.h"
#include "shell/info/home_control.h"
#include "shell/info/info_control.h"
#include "shell/info/other_game.h"
#include "shell/info/other_game_item.h"
#include "shell/ui/widgets.h"

#include <algorithm>

using engine::GameObject;
using engine::Vec2;
using G = GameData::GameName;

namespace {

constexpr Vec2 kTileSize{200, 200};

// One game tile of the review panel, named as the game's card on the normal
// panel: a badge with the game's first character and its name; a tap
// launches the game as the hub's cards do.
void BuildReviewTile(GameObject& grid, G game, Vec2 pos) {
    // The click handler outlives this call, so it captures the world's address and the game by
    // value. The world must outlive the button.
    engine::World* world = &grid.world();
    engine::Button& btn = widgets::button(grid, CardName(game), "", pos, kTileSize, widgets::ButtonKind::Secondary,
                                          [world, game] { SceneLoad::Launch(*world, game); });
    btn.gameObject().findChild("Text")->setActive(false);
    std::string title = ToString(game);
    auto& badge = widgets::rect(btn.gameObject(), "Badge", {0, 28}, {92, 92}, theme::gameColor(static_cast<int>(game)));
    badge.shape.shape = engine::Shape::RoundedRect;
    badge.shape.cornerRadius = 26;
    badge.raycastTarget = false;
    // One Chinese character takes three bytes in UTF-8, so substr(0, 3) cuts exactly the first
    // character of a Chinese title. It counts bytes, not characters.
    widgets::label(badge.gameObject(), "Glyph", title.substr(0, 3), {0, 0}, {92, 92}, 46, theme::onPrimary, true);
    auto& name = widgets::label(btn.gameObject(), "Name", title, {0, -58}, {184, 44}, 26, theme::ink, true);
    name.minFontSize = 18;
    name.wrap = false;
}

// The review build's hub: the nine puzzles on one page, nothing else.
GameObject& BuildVerifyPanel(GameObject& canvas) {
    GameObject& panel = widgets::node(canvas, "VerifyPanel", {0, -40}, {720, 960});
    widgets::label(panel, "Heading", "全部谜题", {0, 400}, {640, 64}, theme::headingSize, theme::ink, true);
    GameObject& grid = widgets::node(panel, "Grid", {0, 20}, {720, 3 * kTileSize.y + 2 * theme::gap});
    // The nine puzzles in game order 1..9.
    for (int i = 0; i < 9; ++i) {
        // Columns run -1, 0, 1 from left to right, rows 1, 0, -1 from top to bottom, as y grows
        // upwards. For i = 5, col is 1 and row is 0: game 6 sits at the right of the middle row.
        float col = static_cast<float>(i % 3) - 1, row = 1 - static_cast<float>(i / 3);
        BuildReviewTile(grid, static_cast<G>(i + 1),
                        {col * (kTileSize.x + theme::gap), row * (kTileSize.y + theme::gap)});
    }
    widgets::label(panel, "Hint", "选择一个谜题，开始挑战", {0, -400}, {640, 44}, theme::bodySize, theme::inkMuted);
    panel.setActive(false);
    return panel;
}

// One row of the more-games panel, hidden until it gets a game.
void BuildItem(GameObject& parent, int index, Vec2 pos, Vec2 size) {
    auto& row = widgets::panel(parent, "Item" + std::to_string(index), pos, size, theme::background,
                               theme::smallRadius);
    GameObject& o = row.gameObject();
    auto& item = o.addComponent<OtherGameItem>();
    const float icon = size.y - 32;
    const float left = -size.x / 2 + 16;
    auto& img = widgets::rect(o, "Img", {left + icon / 2, 0}, {icon, icon}, theme::surfaceAlt);
    img.shape.shape = engine::Shape::RoundedRect;
    img.shape.cornerRadius = theme::smallRadius;
    img.raycastTarget = false;

    const Vec2 buttonSize{112, 64};
    const float buttonX = size.x / 2 - 16 - buttonSize.x / 2;
    // The texts get what is left between icon and button. In a row 600 wide and 136 high, left is
    // -284, icon 104 and buttonX 228, so they run from -160 to 156: 316 wide, centred at -2.
    const float textLeft = left + icon + 20, textRight = buttonX - buttonSize.x / 2 - 16;
    const float textWidth = textRight - textLeft, textX = (textLeft + textRight) / 2;
    auto& type = widgets::label(o, "TextType", "", {textX, 22}, {textWidth, 44}, theme::bodySize, theme::ink, true);
    type.alignment = engine::HAlign::Left;
    type.wrap = false;
    type.minFontSize = 20;
    auto& body = widgets::label(o, "TextBody", "", {textX, -24}, {textWidth, 40}, theme::captionSize,
                                theme::inkMuted);
    body.alignment = engine::HAlign::Left;
    body.wrap = false;
    body.minFontSize = 16;

    // The handler holds a Ref and checks it at each tap, so a tap after the item is gone does
    // nothing.
    engine::Ref<OtherGameItem> ref(item);
    auto& down = widgets::button(o, "DownBtn", "下载", {buttonX, 0}, buttonSize, widgets::ButtonKind::Primary, [ref] {
        if (auto* i = ref.get()) i->DownClick();
    });
    down.gameObject().findChild("Text")->getComponent<engine::Text>()->fontSize = theme::bodySize;
    o.setActive(false);
}

}  // namespace

InfoControl& BuildInfoControl(GameObject& services) { return services.addComponent<InfoControl>(); }

// Neither callback captures anything, so they can be set before an InfoControl exists. Each
// returns its own copy of the list.
void OrderAdvertsByAppInformation(AdsControl& ads) {
    ads.plainOrder = [] {
        auto* info = InfoControl::Instance.get();
        return info ? info->AdsList1() : std::vector<std::string>{};
    };
    ads.weightedOrder = [] {
        auto* info = InfoControl::Instance.get();
        return info ? info->AdsList2() : std::vector<std::string>{};
    };
}

HomeControl& BuildHomeControl(GameObject& hubCanvas) {
    auto& home = hubCanvas.addComponent<HomeControl>();
    GameObject* normal = hubCanvas.findChild("HubPanel");
    if (!normal) engine::log().error("hub canvas {} has no HubPanel; build the pages first", hubCanvas.path());
    home.NormalPanel.reset(normal);
    home.VerifyPanel.reset(&BuildVerifyPanel(hubCanvas));
    return home;
}

OtherGame& BuildOtherGamePanel(GameObject& otherPanel, int slots) {
    auto& other = otherPanel.addComponent<OtherGame>();
    // The dialog's card is centred; its title sits at the card's top.
    auto* card = otherPanel.findChild("Card");
    auto* cardRect = card ? card->getComponent<engine::RectTransform>() : nullptr;
    Vec2 cardSize = cardRect ? cardRect->sizeDelta : Vec2{640, 900};
    float top = cardSize.y / 2;

    if (auto* bodyObject = otherPanel.findChild("Body")) {
        engine::placeRect(*bodyObject, {0, top - 136}, {cardSize.x - 2 * theme::margin, 44});
        if (auto* body = bodyObject->getComponent<engine::Text>()) {
            body->text = "精选好玩的游戏，点击下载";
            body->fontSize = theme::captionSize;
        }
    }

    // Rows between the subtitle and the close button at the card's bottom.
    const float rowsTop = top - 176, rowsBottom = -top + 160;
    const float rowWidth = cardSize.x - 2 * theme::margin;
    // All heights are measured from the card's centre. A card 900 high gives top 450, rowsTop 274
    // and rowsBottom -290: the rows share 564, centred at -8.
    GameObject& items = widgets::node(otherPanel, "Items", {0, (rowsTop + rowsBottom) / 2},
                                      {rowWidth, rowsTop - rowsBottom});
    const float gap = 16;
    const int n = slots > 0 ? slots : 0;
    // With those 564 and 4 slots, (564 - 3 * 16) / 4 gives 129. With 3 slots the share would be
    // over 177, so the cap of 136 applies and space stays free at the bottom. The test on n avoids
    // a division by zero.
    const float rowHeight = n > 0 ? std::min(136.0f, ((rowsTop - rowsBottom) - gap * (n - 1)) / n) : 0;
    for (int i = 0; i < n; ++i) {
        float y = (rowsTop - rowsBottom) / 2 - rowHeight / 2 - i * (rowHeight + gap);
        BuildItem(items, i + 1, {0, y}, {rowWidth, rowHeight});
    }
    // OtherGame::Init returns at once while ItemParent is empty, and awake is what calls it, so
    // this must be set before the component wakes.
    other.ItemParent.reset(&items);
    return other;
}
