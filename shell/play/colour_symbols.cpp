#include "shell/play/colour_symbols.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "shell/ui/widgets.h"

namespace play {

namespace detail_symbols {

using engine::Color;
using engine::Shape;
using engine::Vec2;

// How one part of a symbol is drawn, in units of the symbol's side.
struct Part {
    Shape shape = Shape::Rect;
    Vec2 size{};        // 0 × 0: the part is not used
    Vec2 offset{};      // from the centre
    float turn = 0;     // degrees
    int points = 5;     // Star
    float inner = 0.45f;
    float thickness = 0;  // Ring, of the side
};

struct Symbol {
    Part a{}, b{};
};

// Eight shapes a player tells apart without colour and at a glance even on
// an 8 × 8 board: round, hollow, square, on its point, three, five points,
// upright bars, slanted bars. The triangle's centre of area lies below its
// circle's, so it is lowered to look centred.
const Symbol kSymbols[kColourSymbolCount] = {
    {.a = {.shape = Shape::Circle, .size = {0.66f, 0.66f}}},
    {.a = {.shape = Shape::Ring, .size = {0.84f, 0.84f}, .thickness = 0.18f}},
    {.a = {.shape = Shape::Rect, .size = {0.64f, 0.64f}}},
    {.a = {.shape = Shape::Rect, .size = {0.58f, 0.58f}, .turn = 45}},
    {.a = {.shape = Shape::Star, .size = {0.96f, 0.96f}, .offset = {0, -0.11f}, .points = 3, .inner = 0.5f}},
    {.a = {.shape = Shape::Star, .size = {1.0f, 1.0f}, .offset = {0, -0.03f}, .points = 5, .inner = 0.45f}},
    {.a = {.shape = Shape::Rect, .size = {0.9f, 0.24f}}, .b = {.shape = Shape::Rect, .size = {0.24f, 0.9f}}},
    {.a = {.shape = Shape::Rect, .size = {0.96f, 0.24f}, .turn = 45},
     .b = {.shape = Shape::Rect, .size = {0.96f, 0.24f}, .turn = -45}},
};

// Dark ink on light colours (yellow, orange, sky), white on the rest.
Color InkOn(Color under) {
    const float light = 0.2126f * under.r + 0.7152f * under.g + 0.0722f * under.b;
    return light > 0.55f ? Color::rgb(0x1B1C26, 0.85f) : Color::rgb(0xFFFFFF, 0.95f);
}

void Place(engine::GameObject* object, const Part& part, float side, Color ink) {
    if (!object) return;
    const bool used = part.size.x > 0;
    object->setActive(used);
    if (!used) return;
    if (auto* rect = object->getComponent<engine::RectTransform>()) {
        rect->setSize({part.size.x * side, part.size.y * side});
        rect->setAnchoredPosition({part.offset.x * side, part.offset.y * side});
    }
    object->setLocalEulerAngles({0, 0, part.turn});
    if (auto* image = object->getComponent<engine::Image>()) {
        image->shape.shape = part.shape;
        image->shape.points = part.points;
        image->shape.innerRatio = part.inner;
        image->shape.thickness = part.thickness * side;
        image->setColor(ink);
    }
}

// The switch's look follows the stored state, whoever set it.
class SymbolsSwitch : public engine::Component {
public:
    std::string typeName() const override { return "ColourSymbolsSwitch"; }

    void Restyle(bool on) {
        if (auto* face = gameObject().getComponent<engine::Image>()) {
            face->setColor(on ? theme::primary : theme::surface);
            face->outlineWidth = on ? 0 : 2;
        }
        if (engine::GameObject* label = gameObject().findChild("Text"))
            if (auto* text = label->getComponent<engine::Text>()) text->setColor(on ? theme::onPrimary : theme::ink);
    }

protected:
    void awake() override {
        Restyle(ColourSymbolsOn(world()));
        switched_ = Subscription::To(ColourSymbolsChanged(), [this](bool on) { Restyle(on); });
    }

private:
    Subscription switched_;
};

}  // namespace detail_symbols

using namespace detail_symbols;

bool ColourSymbolsOn(engine::World& world) {
    auto* settings = world.system<engine::SettingsService>();
    return settings && settings->store().getInt(kColourSymbolsKey, 0) == 1;
}

void SetColourSymbolsOn(engine::World& world, bool on) {
    if (auto* settings = world.system<engine::SettingsService>()) {
        settings->store().setInt(kColourSymbolsKey, on ? 1 : 0);
        settings->store().flush();
    } else {
        engine::log().warn("colour symbols: no settings store; the switch is not kept");
    }
    ColourSymbolsChanged().invoke(on);
}

engine::Event<bool>& ColourSymbolsChanged() {
    static engine::Event<bool> changed;
    return changed;
}

// The symbol's object is hidden while no symbol shows, so it may never wake:
// it starts listening when it is first shown or hidden, whichever comes first.
void ColourSymbol::Listen() {
    if (switched_.active()) return;
    on_ = ColourSymbolsOn(world());
    switched_ = Subscription::To(ColourSymbolsChanged(), [this](bool on) {
        on_ = on;
        Redraw();
    });
}

void ColourSymbol::awake() { Listen(); }

void ColourSymbol::Show(int symbol, engine::Color under) {
    Listen();
    symbol_ = symbol;
    under_ = under;
    Redraw();
}

void ColourSymbol::Hide() {
    Listen();
    symbol_ = -1;
    Redraw();
}

void ColourSymbol::Redraw() {
    engine::GameObject& self = gameObject();
    const bool show = visible();
    if (self.activeSelf() != show) self.setActive(show);
    if (!show) return;
    const Symbol& symbol = kSymbols[symbol_];
    const Color ink = InkOn(under_);
    Place(self.findChild("A"), symbol.a, side, ink);
    Place(self.findChild("B"), symbol.b, side, ink);
}

ColourSymbol& AddColourSymbol(engine::GameObject& cell, float side) {
    engine::GameObject& holder = widgets::node(cell, "Symbol", {0, 0}, {side, side});
    for (const char* name : {"A", "B"}) {
        auto& part = widgets::rect(holder, name, {0, 0}, {side, side}, Color{});
        part.raycastTarget = false;  // taps go to the cell beneath
    }
    auto& symbol = holder.addComponent<ColourSymbol>();
    symbol.side = side;
    holder.setActive(false);
    return symbol;
}

engine::GameObject& AddColourSymbolsSwitch(engine::GameObject& titleBar, engine::Vec2 pos, engine::Vec2 size) {
    engine::World& world = titleBar.world();
    auto& button = widgets::button(titleBar, "SymbolBtn", "符号", pos, size, widgets::ButtonKind::Secondary,
                                   [&world] { SetColourSymbolsOn(world, !ColourSymbolsOn(world)); });
    button.gameObject().addComponent<SymbolsSwitch>();
    return button.gameObject();
}

}  // namespace play
