/*
 * Slides tiles, tests boards and converts them to and from saved text, using nothing but its
 * arguments. Positions count from 1 while vectors count from 0, so each access subtracts one. A
 * save is written by passing ItemsOf to WriteSave, and read by passing SplitItems to ReadSave,
 * which checks each item before placing it and then relies on IsSolvable and IsSolved for the
 * board as a whole.
 */
#include "games/szhrd/rules.h"

#include <charconv>
#include <cstdlib>

namespace szhrd {

namespace detail_rules {

bool parseInt(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    // The whole text has to be consumed, so "7x" fails, as do a leading space, a plus sign and a
    // value too large for int.
    const auto [last, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc{} && last == end;
}

}  // namespace detail_rules

bool Tap(Board& board, int n, int position) {
    const int cells = static_cast<int>(board.size());
    // A negative n needs its own test, since −3 times −3 is 9 and would match a board of nine
    // cells.
    if (n < 1 || cells != n * n || position < 1 || position > cells) return false;
    if (board[static_cast<std::size_t>(position - 1)] == kEmpty) return false;
    const int target =
        EmptyNeighbour(n, position, [&](int p) { return board[static_cast<std::size_t>(p - 1)] == kEmpty; });
    if (target == 0) return false;
    std::swap(board[static_cast<std::size_t>(position - 1)], board[static_cast<std::size_t>(target - 1)]);
    return true;
}

int EmptyPosition(const Board& board) {
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i] == kEmpty) return static_cast<int>(i) + 1;
    return 0;
}

bool IsSolved(const Board& board) {
    // The empty cell is skipped: once 1 … n² − 1 all stand on their own positions, only n² is left
    // for it. A board with no cells counts as solved.
    for (std::size_t i = 0; i < board.size(); ++i)
        if (board[i] != kEmpty && board[i] != static_cast<int>(i) + 1) return false;
    return true;
}

bool IsSolvable(const Board& board, int n) {
    const int cells = n * n;
    if (static_cast<int>(board.size()) != cells) return false;
    // Parity of the permutation position → number (the empty cell as n²), by its cycles.
    std::vector<char> seen(static_cast<std::size_t>(cells), 0);
    // A permutation's parity is its length less its number of cycles, modulo 2. For n = 3 and 1 …
    // 7, empty, 8 there are seven fixed cells and one cycle of two, so 9 − 8 = 1 is odd; the empty
    // cell at position 8 is one step from 9, also odd, so the board is solvable.
    int cycles = 0;
    for (int start = 0; start < cells; ++start) {
        if (seen[static_cast<std::size_t>(start)]) continue;
        ++cycles;
        for (int i = start; !seen[static_cast<std::size_t>(i)];) {
            seen[static_cast<std::size_t>(i)] = 1;
            const int number = board[static_cast<std::size_t>(i)];
            i = (number == kEmpty ? cells : number) - 1;
            // The next index comes from the board's contents, so it is checked before the loop
            // uses it on seen and board.
            if (i < 0 || i >= cells) return false;
        }
    }
    const int permutationParity = (cells - cycles) % 2;
    const int empty = EmptyPosition(board);
    // A board holding n² in place of kEmpty gets through the cycle walk and is refused here,
    // before a position of 0 reaches RowOf and ColumnOf.
    if (empty == 0) return false;
    const int distance = (n - 1 - RowOf(n, empty)) + (n - 1 - ColumnOf(n, empty));
    return permutationParity == distance % 2;
}

long Inversions(const std::vector<int>& sequence) {
    long count = 0;
    // Compares every pair, so the work grows with the square of the length; 3, 1, 2 gives 2.
    for (std::size_t i = 0; i < sequence.size(); ++i)
        for (std::size_t j = i + 1; j < sequence.size(); ++j) count += sequence[i] > sequence[j];
    return count;
}

std::string WriteSave(const std::vector<SaveItem>& items) {
    std::string text;
    // Six characters cover the longest item of an 8 × 8 board with its comma, such as "63|64,".
    text.reserve(items.size() * 6);
    for (const SaveItem& item : items) {
        if (!text.empty()) text += ',';
        text += std::to_string(item.showID);
        text += '|';
        text += std::to_string(item.dicID);
    }
    return text;
}

std::vector<SaveItem> ItemsOf(const Board& board) {
    std::vector<SaveItem> items;
    items.reserve(board.size());
    for (std::size_t i = 0; i < board.size(); ++i) items.push_back({board[i], static_cast<int>(i) + 1});
    return items;
}

std::vector<std::string> SplitItems(std::string_view text) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    std::size_t from = 0;
    while (true) {
        const std::size_t comma = text.find(',', from);
        // Empty pieces are kept, so "7|1," yields two items, the second empty; ReadSave then
        // refuses it by count or by form.
        items.emplace_back(text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from));
        if (comma == std::string_view::npos) break;
        from = comma + 1;
    }
    return items;
}

std::optional<Board> ReadSave(const std::vector<std::string>& items, int n, std::string& error) {
    const int cells = n * n;
    if (n < kMinSize || n > kMaxSize) {
        error = "there is no board of size " + std::to_string(n);
        return std::nullopt;
    }
    if (static_cast<int>(items.size()) != cells) {
        error = std::to_string(items.size()) + " items where a " + std::to_string(n) + " × " + std::to_string(n) +
                " board has " + std::to_string(cells);
        return std::nullopt;
    }
    // 0 marks a position not filled yet. It can't be mistaken for a tile, because the number check
    // below lets through only kEmpty and 1 … n² − 1.
    Board board(static_cast<std::size_t>(cells), 0);
    std::vector<char> numberSeen(static_cast<std::size_t>(cells), 0);  // index 0 is the empty cell
    for (const std::string& item : items) {
        // Splits at the first bar only, so in "7|1|2" the position text is "1|2", which parseInt
        // refuses.
        const std::size_t bar = item.find('|');
        int number = 0, position = 0;
        if (bar == std::string::npos || !detail_rules::parseInt(std::string_view(item).substr(0, bar), number) ||
            !detail_rules::parseInt(std::string_view(item).substr(bar + 1), position)) {
            error = "item \"" + item + "\" is not number|position";
            return std::nullopt;
        }
        if (position < 1 || position > cells) {
            error = "item \"" + item + "\" names position " + std::to_string(position) + ", off the board";
            return std::nullopt;
        }
        if (number != kEmpty && (number < 1 || number >= cells)) {
            error = "item \"" + item + "\" shows " + std::to_string(number) + ", which is no tile of this board";
            return std::nullopt;
        }
        if (board[static_cast<std::size_t>(position - 1)] != 0) {
            error = "position " + std::to_string(position) + " is named twice";
            return std::nullopt;
        }
        char& seen = numberSeen[static_cast<std::size_t>(number == kEmpty ? 0 : number)];
        if (seen) {
            error = number == kEmpty ? std::string("two empty cells") : "number " + std::to_string(number) + " twice";
            return std::nullopt;
        }
        seen = 1;
        board[static_cast<std::size_t>(position - 1)] = number;
    }
    // n² distinct positions and n² distinct numbers: every one is there once.
    if (!IsSolvable(board, n)) {
        error = "the board cannot be solved";
        return std::nullopt;
    }
    if (IsSolved(board)) {
        error = "the board is already solved";
        return std::nullopt;
    }
    return board;
}

}  // namespace szhrd
