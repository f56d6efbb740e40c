/*
 * Turns small text boards into LevelFile values and draws a board state back as text, so a test
 * can give the board before and after a tap in one notation. levelFromText splits rows with tokens
 * and decodes characters through letterColor and arrowDirection, and the caller builds a Board
 * from the result. stateText then needs that Board together with the same LevelFile, since it
 * takes the squares from the state but the fixed objects from the level.
 */
#pragma once
// Small boards written as text for the rules' tests, one token per cell:
//   ..  empty          ##  blocked
//   R>  a square: colour R, G, B or Y, arrow > < ^ v
//   r*  a star of that colour
//   D^  a direction changer with its arrow
//   Cb  a colour changer to that colour
//   T1  T2  teleports of the two teleport colours
#include "tools/slidebox/board.h"
#include "tools/slidebox/generator.h"

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace slidebox_tools_test {

using namespace slidebox_tools;

// A character's position in these two strings is its number, for reading and for drawing alike, so
// reordering either one changes what the boards mean.
inline const std::string kColorLetters = "RGBY";  // SquareColor(0..3)
inline const std::string kArrows = "><^v";        // Direction Right, Left, Up, Down

inline Direction arrowDirection(char arrow) {
    auto at = kArrows.find(arrow);
    if (at == std::string::npos) throw std::invalid_argument(std::string("no arrow ") + arrow);
    return static_cast<Direction>(at);
}

inline Rgba letterColor(char letter) {
    // Upper-casing lets r* and R> share one table: 'b' becomes 'B', index 2, so SquareColor(2).
    // The cast to unsigned char is needed because toupper is undefined for negative char values.
    auto at = kColorLetters.find(static_cast<char>(std::toupper(static_cast<unsigned char>(letter))));
    if (at == std::string::npos) throw std::invalid_argument(std::string("no colour ") + letter);
    return SquareColor(static_cast<int>(at));
}

inline std::vector<std::string> tokens(const std::string& row) {
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string token; in >> token;) out.push_back(token);
    return out;
}

inline LevelFile levelFromText(const std::vector<std::string>& rows) {
    LevelFile level;
    level.rows = static_cast<int>(rows.size());
    // The first row sets the width that the other rows must match; at(0) throws when there are no
    // rows.
    level.columns = static_cast<int>(tokens(rows.at(0)).size());
    for (const std::string& row : rows) {
        auto cells = tokens(row);
        if (static_cast<int>(cells.size()) != level.columns) throw std::invalid_argument("ragged row: " + row);
        for (const std::string& t : cells) {
            LevelEntry e;
            if (t == "##") {
                e.cellType = CellType::Blocked;
            } else if (t == "T1" || t == "T2") {
                e.block = Block::Teleport;
                // T1 gives TeleportColor(0) and T2 gives TeleportColor(1).
                e.color = TeleportColor(t[1] - '1');
            } else if (t[0] == 'D') {
                e.block = Block::DirectionChanger;
                e.direction = arrowDirection(t[1]);
            } else if (t[0] == 'C') {
                e.block = Block::ColorChanger;
                e.color = letterColor(t[1]);
            } else if (t[1] == '*') {
                e.block = Block::Star;
                e.color = letterColor(t[0]);
            } else if (t != "..") {
                // Unknown tokens end up here too and are refused by the lookups: T3 has no colour
                // T, and a lone R has no arrow.
                e.block = Block::PushedSquare;
                e.color = letterColor(t[0]);
                e.direction = arrowDirection(t[1]);
            }
            level.levelSqs.push_back(e);
        }
    }
    return level;
}

// The squares of a state drawn over the fixed objects, in the same notation.
inline std::vector<std::string> stateText(const Board& board, const LevelFile& level, const BoardState& state) {
    std::vector<std::string> rows;
    for (int r = 0; r < board.rows(); ++r) {
        std::string row;
        for (int c = 0; c < board.columns(); ++c) {
            int cell = r * board.columns() + c;
            std::string token = "..";
            // A square hides the object under it, so one resting on a star is drawn as the square
            // alone.
            int square = Board::squareOn(state, cell);
            const LevelEntry& entry = level.levelSqs[cell];
            if (square >= 0) {
                const Square& s = state.squares[square];
                const Rgba& color = board.palette()[s.color];
                // The question mark stays when none of the four colours matches, which makes a
                // comparison fail visibly.
                char letter = '?';
                for (int i = 0; i < 4; ++i)
                    if (SquareColor(i).sameRgb(color)) letter = kColorLetters[i];
                token = std::string{letter, kArrows[static_cast<int>(s.direction)]};
            } else if (entry.block == Block::Teleport) {
                token = TeleportColor(0).sameRgb(entry.color) ? "T1" : "T2";
            } else if (entry.block == Block::DirectionChanger) {
                token = std::string{'D', kArrows[static_cast<int>(entry.direction)]};
            } else if (entry.block == Block::ColorChanger || entry.block == Block::Star) {
                char letter = '?';
                for (int i = 0; i < 4; ++i)
                    if (SquareColor(i).sameRgb(entry.color)) letter = static_cast<char>(std::tolower(kColorLetters[i]));
                token = entry.block == Block::Star ? std::string{letter, '*'} : std::string{'C', letter};
            } else if (entry.cellType == CellType::Blocked) {
                token = "##";
            }
            // Cells are joined by one space, so expected rows must be spaced the same way to
            // compare equal.
            if (c) row += ' ';
            row += token;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace slidebox_tools_test
