// The colour symbols on 旋转拼图's boards: the switch 符号 sits in the mode
// list's title bar and the stage's; while on, every goal and board cell
// shows its colour's symbol (XZPT::SymbolOf), each goal quadrant too, a
// blind mode hides the board's with its colours (the goal keeps them), and the stage's switch
// turns them off at once; the state is kept under "ColourBlindSymbols".
#include "games/xzpt/map_item.h"
#include "shell/play/colour_symbols.h"
#include "tests/games/xzpt/support/xzpt_stage.h"

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace xzpt_symbols_test {

using xzpt_test::GameMode;
using xzpt_test::XzptStage;

// The symbol each board cell should show and shows (−1: none), row by row;
// for the goal, one a quadrant.
struct Shown {
    std::vector<int> expected, symbols;
};
Shown Read(XzptStage& s, const std::string& panel) {
    Shown out;
    if (panel == "GoalSymbols") {
        const XZPT::Grid& goal = s.data().goals;
        const int last = goal.n - 1;
        const std::pair<int, int> corners[4] = {{0, 0}, {0, last}, {last, 0}, {last, last}};
        for (int k = 0; k < 4; ++k) {
            engine::GameObject* mark = s.app().world().find(s.screen() + "/GoalSymbols/Q" + std::to_string(k) + "/Symbol");
            out.expected.push_back(XZPT::SymbolOf(goal.at(corners[k].first, corners[k].second)));
            out.symbols.push_back(mark ? mark->getComponent<play::ColourSymbol>()->shown() : -2);
        }
        return out;
    }
    engine::GameObject* cells = s.app().world().find(s.screen() + "/" + panel);
    for (engine::GameObject* cell : cells->children()) {
        const auto* item = cell->getComponent<XZPT::MapItem>();
        out.expected.push_back(XZPT::SymbolOf(item->Value()));
        out.symbols.push_back(item->symbol ? item->symbol->shown() : -2);
    }
    return out;
}

TEST(XzptSymbolsTest, BothTitleBarsSwitchThemAndTheBlindBoardHidesThem) {
    XzptStage s;
    auto& app = s.app();
    app.frames(2);
    ASSERT_TRUE(app.tap("Canvas/LevelPanel/TitleBar/SymbolBtn"));
    EXPECT_EQ(app.storedInt(play::kColourSymbolsKey), 1);

    s.play(GameMode::Hide8X8);
    for (const char* panel : {"GoalSymbols", "GridPanel"}) {
        SCOPED_TRACE(panel);
        const Shown shown = Read(s, panel);
        EXPECT_EQ(shown.symbols, shown.expected);
        EXPECT_EQ(std::set<int>(shown.symbols.begin(), shown.symbols.end()).size(), 4u) << "four shapes";
    }
    app.tap(s.screen() + "/StartBtn");
    EXPECT_EQ(Read(s, "GridPanel").symbols, std::vector<int>(64, -1)) << "hidden with the colours";
    const Shown goal = Read(s, "GoalSymbols");
    EXPECT_EQ(goal.symbols, goal.expected) << "the goal stays in sight";
    app.tap(s.screen() + "/WatchBtn");
    Shown board = Read(s, "GridPanel");
    EXPECT_EQ(board.symbols, board.expected);

    ASSERT_TRUE(app.tap("Canvas/StagePanel/TitleBar/SymbolBtn"));
    EXPECT_EQ(app.storedInt(play::kColourSymbolsKey), 0);
    EXPECT_EQ(Read(s, "GridPanel").symbols, std::vector<int>(64, -1));
    EXPECT_EQ(Read(s, "GoalSymbols").symbols, std::vector<int>(4, -1));
}

}  // namespace xzpt_symbols_test
