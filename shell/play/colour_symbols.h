#pragma once
// Colour symbols, for players who cannot tell the tiles' colours apart: a
// switch kept in the settings store under "ColourBlindSymbols" (1 = on;
// missing or anything else = off), and a distinct symbol drawn on each
// colour number while it is on. Games that tell tiles apart by colour alone
// put a ColourSymbol on each coloured cell (AddColourSymbol), show it with
// the cell's colour number (or a symbol number of the game's choosing) and
// hide it whenever the colour is hidden; the
// switch (AddColourSymbolsSwitch) goes in the game's title bar. Flipping it
// redraws every symbol at once: they listen, nothing is polled per frame.
//
// The eight symbols, by number: 0 dot, 1 ring, 2 square, 3 diamond,
// 4 triangle, 5 star, 6 plus, 7 cross; a number beyond them shows none.
// Each is drawn dark on a light colour and white on a dark one.
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/ui/graphic.h"
#include "shell/play/subscription.h"

#include <string>

namespace play {

inline constexpr const char* kColourSymbolsKey = "ColourBlindSymbols";
inline constexpr int kColourSymbolCount = 8;

// The stored switch (off without a settings store).
bool ColourSymbolsOn(engine::World& world);
// Stores the switch, flushed at once, and redraws every symbol.
void SetColourSymbolsOn(engine::World& world, bool on);
// Fired with the new state whenever the switch is set.
engine::Event<bool>& ColourSymbolsChanged();

// The symbol drawn over a cell ("Symbol", a child of the cell; its parts
// "Symbol/A" and "Symbol/B" take no taps).
class ColourSymbol : public engine::Component {
public:
    std::string typeName() const override { return "ColourSymbol"; }

    // Shows symbol number `symbol` (drawn to stand out on `under`, the
    // cell's colour) while the switch is on.
    void Show(int symbol, engine::Color under);
    // No symbol, whatever the switch (the colour is hidden).
    void Hide();
    // The number of the symbol shown now; -1 for none.
    int shown() const { return visible() ? symbol_ : -1; }
    float side = 40;  // the square the symbol fills, canvas units

protected:
    void awake() override;

private:
    bool visible() const { return on_ && symbol_ >= 0 && symbol_ < kColourSymbolCount; }
    void Listen();
    void Redraw();

    int symbol_ = -1;
    engine::Color under_;
    bool on_ = false;
    Subscription switched_;
};

// Adds "Symbol" to `cell`, a square of `side` at its centre, hidden until shown.
ColourSymbol& AddColourSymbol(engine::GameObject& cell, float side);

// The switch "SymbolBtn" ("符号") under `titleBar`, at `pos` (the bar's
// right slot by default): filled while on, outlined while off.
engine::GameObject& AddColourSymbolsSwitch(engine::GameObject& titleBar, engine::Vec2 pos = {260, -10},
                                           engine::Vec2 size = {120, 72});

}  // namespace play
