/*
 * Implements the board rules as functions on plain Board values, with no state kept between calls.
 * ApplySlide sends each cell of the chosen line through Destination, and IsPass judges a board as
 * it stands. ParseBoard reads rows of digits and hands the finished board to IsDeal as the last
 * check, so well-formed text with wrong colour counts is refused as well.
 */
#include "games/mhxw/rules.h"

#include <algorithm>

namespace mhxw {

bool Moves(CellPos p, const Slide& slide) {
    return Horizontal(slide.dir) ? p.y == slide.tile.y : p.x == slide.tile.x;
}

// The edge cell wraps instead of leaving the board: for n = 4, a left slide takes x = 0 to 3 and x
// = 2 to 1.
CellPos Destination(int n, CellPos p, Direction d) {
    switch (d) {
    case Direction::左边: return {p.x == 0 ? n - 1 : p.x - 1, p.y};
    case Direction::右边: return {p.x == n - 1 ? 0 : p.x + 1, p.y};
    case Direction::上边: return {p.x, p.y == 0 ? n - 1 : p.y - 1};
    case Direction::下边: return {p.x, p.y == n - 1 ? 0 : p.y + 1};
    }
    return p;
}

void ApplySlide(Board& board, const Slide& slide) {
    const int n = board.n;
    // Writes go to a copy while reads stay on the old board; in place, a moved colour would
    // overwrite a neighbour not yet read.
    Board after = board;
    for (int i = 0; i < n; ++i) {
        const CellPos from = Horizontal(slide.dir) ? CellPos{i, slide.tile.y} : CellPos{slide.tile.x, i};
        after.at(Destination(n, from, slide.dir)) = board.at(from);
    }
    board = std::move(after);
}

bool IsPass(const Board& board) {
    const int n = board.n;
    // The size check comes first because at() indexes colors without a bounds check.
    if (n <= 0 || board.colors.size() != static_cast<std::size_t>(n * n)) return false;
    for (int y = 0; y < n; ++y) {
        const int first = board.at({0, y});
        // Without this, a row made up entirely of kUncoloured would count as one colour.
        if (first == kUncoloured) return false;
        for (int x = 1; x < n; ++x)
            if (board.at({x, y}) != first) return false;
    }
    return true;
}

bool IsDeal(const Board& board) {
    const int n = board.n;
    if (n < 2 || n > kMaxBoardSize || board.colors.size() != static_cast<std::size_t>(n * n)) return false;
    std::vector<int> count(static_cast<std::size_t>(n), 0);
    for (int c : board.colors) {
        if (c < 0 || c >= n) return false;
        ++count[static_cast<std::size_t>(c)];
    }
    return std::all_of(count.begin(), count.end(), [n](int k) { return k == n; });
}

std::string WriteBoard(const Board& board) {
    std::string text;
    for (int y = 0; y < board.n; ++y) {
        // One digit per cell works for colours 0 to 9; a board accepted by IsDeal goes no higher
        // than 7.
        for (int x = 0; x < board.n; ++x) text += static_cast<char>('0' + board.at({x, y}));
        text += '\n';
    }
    return text;
}

std::optional<Board> ParseBoard(std::string_view text, std::string& error) {
    std::vector<std::string> rows{""};
    for (char c : text) {
        if (c == '\n' || c == '/') rows.emplace_back();
        else if (c == ' ' || c == '\t' || c == '\r') continue;
        else if (c >= '0' && c <= '9') rows.back() += c;
        else {
            error = "a board holds only colour digits, one row a line";
            return std::nullopt;
        }
    }
    // Blank lines, a trailing newline or a doubled "/" leave empty strings, which must go before
    // the row count is taken as n.
    std::erase_if(rows, [](const std::string& r) { return r.empty(); });
    const int n = static_cast<int>(rows.size());
    if (n < 2 || n > kMaxBoardSize) {
        error = "a board has 2 to " + std::to_string(kMaxBoardSize) + " rows, not " + std::to_string(n);
        return std::nullopt;
    }
    Board board{n, {}};
    for (int y = 0; y < n; ++y) {
        if (static_cast<int>(rows[static_cast<std::size_t>(y)].size()) != n) {
            error = "row " + std::to_string(y) + " has " + std::to_string(rows[static_cast<std::size_t>(y)].size()) +
                    " cells; a board of " + std::to_string(n) + " rows is square";
            return std::nullopt;
        }
        for (char c : rows[static_cast<std::size_t>(y)]) board.colors.push_back(c - '0');
    }
    // Digits too large for the board get this far: an 8 on a 4-row board is caught here.
    if (!IsDeal(board)) {
        error = "a board of " + std::to_string(n) + " rows holds " + std::to_string(n) + " tiles of each colour 0 to " +
                std::to_string(n - 1);
        return std::nullopt;
    }
    return board;
}

const char* ToString(Direction d) {
    switch (d) {
    case Direction::左边: return "左边";
    case Direction::右边: return "右边";
    case Direction::上边: return "上边";
    case Direction::下边: return "下边";
    }
    return "?";
}

const char* ShortName(Direction d) {
    switch (d) {
    case Direction::左边: return "L";
    case Direction::右边: return "R";
    case Direction::上边: return "U";
    case Direction::下边: return "D";
    }
    return "?";
}

}  // namespace mhxw
