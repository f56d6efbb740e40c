/*
 * Builds the n × n boards as scene objects. BuildTemplates puts one hidden template per size under
 * a holder; a template stores only its size, and the tiles come into being when Instantiate runs.
 * Each tile is made with its face, button and digit pictures, and its ItemControy receives
 * references to them, so later code can switch digits without searching the tree.
 */
#include "games/szhrd/board_template.h"

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "games/szhrd/game_controy.h"
#include "games/szhrd/item_controy.h"
#include "games/szhrd/rules.h"
#include "shell/play/member_action.h"
#include "shell/ui/widgets.h"

namespace szhrd {

namespace detail_template {

constexpr float kGap = 10;          // between tiles
constexpr float kDigitAspect = 0.6f;  // width / height of a digit picture

engine::Image& digitImage(engine::GameObject& parent, const std::string& name, engine::Vec2 pos, float height) {
    engine::GameObject& o = widgets::node(parent, name, pos, {height * kDigitAspect, height});
    auto& image = o.addComponent<engine::Image>();
    image.preserveAspect = true;
    // The digits let taps through to the button on the tile below them.
    image.raycastTarget = false;
    image.setColor(theme::onPrimary);
    return image;
}

// Cells are counted from the top left while the board's origin is its centre. For n = 4 the pitch
// is 640 / 4 = 160 and the side 150; column 0 and row 0 give x = -320 + 80 = -240 and y = 320 - 80
// = 240.
void buildTile(engine::GameObject& board, int n, int position) {
    const float pitch = kBoardSide / static_cast<float>(n);
    const float side = pitch - kGap;
    const float x = -kBoardSide / 2 + pitch * (static_cast<float>(ColumnOf(n, position)) + 0.5f);
    const float y = kBoardSide / 2 - pitch * (static_cast<float>(RowOf(n, position)) + 0.5f);
    // The object's name is its position as text, which is what GameControy::TileAt searches for.
    engine::GameObject& o = widgets::node(board, std::to_string(position), {x, y}, {side, side});
    auto& face = o.addComponent<engine::Image>();
    face.shape.shape = engine::Shape::RoundedRect;
    face.shape.cornerRadius = side * 0.14f;
    face.setColor(theme::gameColor(2));
    face.outlineWidth = 3;
    face.outlineColor = engine::Color::rgb(0x2B2D42, 0.18f);
    auto& button = o.addComponent<engine::Button>();
    button.targetGraphic.reset(&face);
    auto& item = o.addComponent<ItemControy>();
    button.onClick.add(play::MemberAction(item, &ItemControy::ItemClick));

    const float oneHeight = side * 0.56f;
    engine::Image& one = digitImage(o, "one", {0, 0}, oneHeight);
    engine::GameObject& two = widgets::node(o, "two", {0, 0}, {side, side});
    const float twoHeight = side * 0.5f;
    // Half the distance between the two digit centres. A side of 150 gives digits 75 high and 45
    // wide and a half of 25.2, so the centres lie 50.4 apart and a gap of 5.4 remains.
    const float half = twoHeight * kDigitAspect * 0.56f;
    engine::Image& tens = digitImage(two, "two", {-half, 0}, twoHeight);
    engine::Image& units = digitImage(two, "one", {half, 0}, twoHeight);
    two.setActive(false);
    item.one.reset(&one.gameObject());
    item.two.reset(&two);
    item.oneDigit.reset(&one);
    item.tensDigit.reset(&tens);
    item.unitsDigit.reset(&units);
}

}  // namespace detail_template

engine::GameObject& BoardTemplate::Instantiate(engine::GameObject& parent) const {
    engine::World::Batch batch(parent.world());  // fields first, then the components wake
    const engine::Vec3 at = gameObject().localPosition();
    engine::GameObject& board =
        widgets::node(parent, "Panel" + std::to_string(size), {at.x, at.y}, {kBoardSide, kBoardSide});
    board.setLocalScale({1, 1, 1});
    // Positions run from 1 and are built in order, so child k holds position k + 1;
    // GameControy::InitItem deals by that rule.
    for (int p = 1; p <= size * size; ++p) detail_template::buildTile(board, size, p);
    return board;
}

engine::GameObject& BuildTemplates(engine::GameObject& parent) {
    engine::GameObject& holder = parent.world().createObject(GameControy::kTemplateHolder, &parent);
    for (int n = kMinSize; n <= kMaxSize; ++n) {
        engine::GameObject& t = parent.world().createObject("Panel" + std::to_string(n), &holder);
        t.addComponent<BoardTemplate>().size = n;
    }
    holder.setActive(false);
    return holder;
}

}  // namespace szhrd
