// The kit's colour symbols in a scene of the test's own: a title bar with
// the switch and nine cells. Off until switched on (and kept); while on each
// symbol number 0–7 draws its own shape, dark on a light colour and white on
// a dark one, and nothing for a number beyond them or a hidden colour; the
// switch shows its state; a symbol shown after the switch is on shows at once.
#include "shell/play/colour_symbols.h"

#include "engine/ui/canvas.h"
#include "shell/ui/widgets.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace colour_symbols_test {

using engine::Color;

constexpr Color kLight = Color::rgb(0xFDD835);  // yellow
constexpr Color kDark = Color::rgb(0x1E4FD8);   // blue

struct Scene {
    std::unique_ptr<testing_support::TestApp> app = std::make_unique<testing_support::TestApp>();
    std::vector<play::ColourSymbol*> symbols;  // cells 0–8: symbol k on cell k, 8 beyond the eight

    Scene() {
        app->openScene([this](engine::World& world) {
            engine::GameObject& canvas = engine::createCanvas(world, "Canvas").gameObject();
            play::AddColourSymbolsSwitch(widgets::titleBar(canvas, "符号测试"));
            for (int k = 0; k < 9; ++k) {
                auto& cell = widgets::rect(canvas, "Cell" + std::to_string(k), {-320.0f + 80 * k, 0}, {70, 70},
                                           k % 2 ? kDark : kLight);
                symbols.push_back(&play::AddColourSymbol(cell.gameObject(), 36));
            }
        });
        for (int k = 0; k < 9; ++k) symbols[k]->Show(k, k % 2 ? kDark : kLight);
    }
    std::vector<int> shown() const {
        std::vector<int> out;
        for (const auto* s : symbols) out.push_back(s->shown());
        return out;
    }
    const engine::Image& part(int k, const char* name) {
        return *symbols[k]->gameObject().findChild(name)->getComponent<engine::Image>();
    }
};

TEST(ColourSymbolsTest, TheSwitchShowsEightDistinctSymbolsReadableOnAnyColour) {
    Scene s;
    auto& app = *s.app;
    const std::string button = "Canvas/TitleBar/SymbolBtn";
    EXPECT_EQ(s.shown(), std::vector<int>(9, -1)) << "off by default";
    EXPECT_FALSE(app.active("Canvas/Cell0/Symbol"));
    EXPECT_EQ(app.world().find(button)->getComponent<engine::Image>()->color(), theme::surface);

    ASSERT_TRUE(app.tap(button));
    EXPECT_EQ(app.storedInt(play::kColourSymbolsKey), 1);
    EXPECT_EQ(s.shown(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, -1}));
    EXPECT_FALSE(app.active("Canvas/Cell8/Symbol")) << "no ninth symbol";
    EXPECT_EQ(app.world().find(button)->getComponent<engine::Image>()->color(), theme::primary);

    std::set<std::tuple<int, int, float, bool>> looks;  // shape, points, turn, second part
    for (int k = 0; k < 8; ++k) {
        const engine::Image& a = s.part(k, "A");
        const float turn = a.gameObject().localEulerAngles().z;
        looks.insert({static_cast<int>(a.shape.shape), a.shape.points, turn, s.part(k, "B").gameObject().activeSelf()});
        EXPECT_FALSE(a.raycastTarget) << "taps go to the cell";
        const Color ink = a.color();
        const float light = ink.r + ink.g + ink.b;
        if (k % 2) EXPECT_GT(light, 2.5f) << "white on a dark colour, symbol " << k;
        else EXPECT_LT(light, 0.6f) << "dark on a light colour, symbol " << k;
    }
    EXPECT_EQ(looks.size(), 8u) << "eight different shapes";

    s.symbols[3]->Hide();
    EXPECT_EQ(s.symbols[3]->shown(), -1) << "a hidden colour shows no symbol, switch or not";
    s.symbols[3]->Show(3, kDark);
    EXPECT_EQ(s.symbols[3]->shown(), 3);

    ASSERT_TRUE(app.tap(button));
    EXPECT_EQ(app.storedInt(play::kColourSymbolsKey), 0);
    EXPECT_EQ(s.shown(), std::vector<int>(9, -1));
    EXPECT_EQ(app.world().find(button)->getComponent<engine::Image>()->color(), theme::surface);
}

}  // namespace colour_symbols_test
