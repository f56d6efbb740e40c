// The move history: undo takes the moves back newest first; redo, where a
// game allows it, puts them back in order, and a new move forgets them.
#include "shell/play/move_history.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace play_move_history_test {

using History = play::MoveHistory<std::string>;

// A script of steps: "+m" records m, "u" undoes, "r" redoes; each step's
// answer ("" when nothing) and the moves after it.
struct Step {
    const char* act;
    const char* answer;
    std::vector<std::string> after;
};

void Play(History& h, const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        const std::string act = s.act;
        std::optional<std::string> got;
        if (act[0] == '+') h.record(act.substr(1));
        else if (act == "u") got = h.undo();
        else if (act == "r") got = h.redo();
        EXPECT_EQ(got.value_or(""), s.answer) << act;
        EXPECT_EQ(h.moves(), s.after) << act;
    }
}

TEST(MoveHistoryTest, UndoAndRedoOverAShortHistory) {
    History h(true);
    Play(h, {
               {"+a", "", {"a"}},
               {"+b", "", {"a", "b"}},
               {"+c", "", {"a", "b", "c"}},
               {"u", "c", {"a", "b"}},
               {"u", "b", {"a"}},
               {"r", "b", {"a", "b"}},
               {"u", "b", {"a"}},
               {"u", "a", {}},
               {"u", "", {}},  // nothing left to undo
               {"r", "a", {"a"}},
               {"r", "b", {"a", "b"}},
               {"r", "c", {"a", "b", "c"}},
               {"r", "", {"a", "b", "c"}},  // nothing left to redo
               {"u", "c", {"a", "b"}},
               {"+d", "", {"a", "b", "d"}},  // a new move forgets c
               {"r", "", {"a", "b", "d"}},
           });
}

TEST(MoveHistoryTest, WithoutRedoUndoneMovesAreGone) {
    History h;
    Play(h, {{"+a", "", {"a"}}, {"+b", "", {"a", "b"}}, {"u", "b", {"a"}}, {"r", "", {"a"}}});
    EXPECT_FALSE(h.canRedo());
}

TEST(MoveHistoryTest, ClearForgetsBothWays) {
    History h(true);
    h.record("a");
    h.record("b");
    h.undo();
    h.clear();
    EXPECT_TRUE(h.empty());
    EXPECT_FALSE(h.canUndo());
    EXPECT_FALSE(h.canRedo());
}

}  // namespace play_move_history_test
