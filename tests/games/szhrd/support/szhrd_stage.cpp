/*
 * Builds the program on a settings file written beforehand and drives it by node path, letting
 * time pass after a tap so that slides and panels settle. Boards are made by playing legal moves
 * from the solved order, which keeps them solvable, and SaveOf turns one into the text a test puts
 * under "data" + n. The damaged saves come with part of the message expected for each.
 */
#include "tests/games/szhrd/support/szhrd_stage.h"

#include <gtest/gtest.h>

#include <fstream>

namespace szhrd_test {

SzhrdStage::SzhrdStage(StageSetup setup) {
    app_ = std::make_unique<testing_support::TestApp>([&](ProgramOptions& o) {
        o.scene = 2;
        o.server = o.geo = setup.server;
        // The temporary stream closes at the end of this statement, so the settings are on disk
        // before the callback returns.
        std::ofstream(o.dataDir / "settings.json") << setup.settings.dump();
    });
    app_->frames(3);
}

void SzhrdStage::start(int n) {
    if (game().BtnsPanel->localPosition().y > 0) press("Canvas/StagePanel/Controls/SizeBtn");
    press("Canvas/BtnsPanel/StarGameClick" + std::to_string(n));
}

std::string SzhrdStage::tilePath(int p) {
    return "Canvas/StagePanel/GZPanel/Panel" + std::to_string(game().gzNumber) + "/" + std::to_string(p);
}

void SzhrdStage::tap(int p) {
    app_->tap(tilePath(p));
    app_->wait(0.25f);
}

void SzhrdStage::press(const std::string& path) {
    app_->tap(path);
    app_->wait(0.6f);
}

szhrd::Board BoardWithEmptyAt(int n, int empty) {
    szhrd::Board board;
    for (int k = 1; k < n * n; ++k) board.push_back(k);
    board.push_back(szhrd::kEmpty);
    // For n = 4 and empty = 6 the empty cell goes 16, 12, 8, then 7, 6. Tiles 12, 8, 7 and 6 each
    // move into the cell it leaves. A target is reached only by going up and left, which from the
    // last corner covers the whole board.
    int at = n * n;
    while (szhrd::RowOf(n, at) > szhrd::RowOf(n, empty)) EXPECT_TRUE(szhrd::Tap(board, n, at -= n));
    while (szhrd::ColumnOf(n, at) > szhrd::ColumnOf(n, empty)) EXPECT_TRUE(szhrd::Tap(board, n, at -= 1));
    EXPECT_EQ(at, empty) << "walk the empty cell up and left only";
    return board;
}

std::string SaveOf(const szhrd::Board& board) { return szhrd::WriteSave(szhrd::ItemsOf(board)); }

szhrd::Board SoundSave() { return BoardWithEmptyAt(4, 6); }

std::vector<DamagedSave> DamagedSaves() {
    const szhrd::Board good = SoundSave();
    const std::string text = SaveOf(good);
    // Only the first match is replaced. "1|1" also occurs inside "11|11", but the text is in
    // position order, so the first match is the item of position 1.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    szhrd::Board swapped = good;
    // Exchanging two tiles with the empty cell left in place flips the parity of the order, and no
    // series of slides can undo that.
    std::swap(swapped[0], swapped[1]);
    return {
        {"garbage", "garbage", "items where"},
        {"an item that is no pair", text.substr(0, text.rfind(',')) + ",x|16", "not number|position"},
        {"a sign in a number", replaced("1|1", "+1|1"), "not number|position"},
        {"a position missing, another twice", replaced("1|1", "1|2"), "named twice"},
        {"a number twice", replaced("1|1", "2|1"), "number 2 twice"},
        {"a number beyond n² − 1", replaced("1|1", "16|1"), "no tile"},
        {"a position off the board", replaced("1|1", "1|17"), "off the board"},
        {"two empty cells", replaced("1|1", "-1|1"), "two empty cells"},
        {"n² − 1 items", text.substr(0, text.rfind(',')), "15 items"},
        {"n² + 1 items", text + ",1|1", "17 items"},
        {"one pair swapped", SaveOf(swapped), "cannot be solved"},
        {"a solved board", SaveOf(BoardWithEmptyAt(4, 16)), "already solved"},
    };
}

}  // namespace szhrd_test
