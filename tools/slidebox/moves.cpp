#include "tools/slidebox/moves.h"

namespace slidebox_tools {
namespace {

// The squares one square moves along `direction`: the unbroken line of
// squares of other colours directly ahead, then itself; front first.
std::vector<int> movingLine(const Board& board, const BoardState& state, int square, Direction direction) {
    std::vector<int> ahead;  // nearest first
    int current = state.squares[square].cell;
    const int colour = state.squares[square].color;
    for (;;) {
        int cell = board.neighbour(current, direction);
        int next = cell < 0 ? -1 : Board::squareOn(state, cell);
        if (next < 0 || state.squares[next].color == colour) break;
        ahead.push_back(next);
        current = cell;
    }
    std::vector<int> line(ahead.rbegin(), ahead.rend());
    line.push_back(square);
    return line;
}

struct Group {
    int square;              // the square of the tapped colour
    std::vector<int> line;   // what it moves, front first
    Direction direction;
    int frontNext;           // the cell ahead of the front, -1 when none
};

// Two groups heading for one cell, or two squares of the colour facing each
// other on neighbouring cells: both are blocked. So is a group heading for
// the cell of a square of the colour that has nowhere to go.
bool collidesWithAnotherGroup(const std::vector<Group>& groups, std::size_t g, const BoardState& state) {
    const Group& group = groups[g];
    if (group.frontNext < 0 || groups.size() < 2) return false;
    for (std::size_t h = 0; h < groups.size(); ++h) {
        if (h == g) continue;
        const Group& other = groups[h];
        if (other.frontNext >= 0 && other.frontNext == group.frontNext) return true;
        if (group.frontNext != state.squares[other.square].cell) continue;
        // Heading for the cell of a square of the colour that cannot leave it:
        // the group would end on that square, so it is blocked too.
        if (other.frontNext < 0) return true;
        if (other.frontNext == state.squares[group.square].cell) return true;
    }
    return false;
}

bool twoOnOneCell(const BoardState& state) {
    for (std::size_t i = 0; i < state.squares.size(); ++i)
        for (std::size_t j = i + 1; j < state.squares.size(); ++j)
            if (state.squares[i].cell == state.squares[j].cell) return true;
    return false;
}

// What the object on a square's new cell does to it; a teleport entry is
// noted for the push out of its partner.
void enterCell(const Board& board, Square& square, TapEffects& effects, std::vector<int>& teleportEntries, int index) {
    const FixtureOnCell& fixture = board.fixture(square.cell);
    switch (fixture.kind) {
        case Fixture::DirectionChanger:
            square.direction = fixture.direction;
            ++effects.turned;
            break;
        case Fixture::ColorChanger:
            square.color = fixture.color;
            ++effects.recoloured;
            break;
        case Fixture::Teleport: teleportEntries.push_back(index); break;
        case Fixture::Star:
        case Fixture::None: break;
    }
}

TapResult unsupported(TapResult result, const char* reason) {
    result.outcome = TapOutcome::Unsupported;
    result.reason = reason;
    return result;
}

}  // namespace

TapResult ApplyTap(const Board& board, const BoardState& state, int tapped) {
    TapResult result;
    result.after = state;
    const auto& squares = state.squares;
    if (tapped < 0 || tapped >= static_cast<int>(squares.size())) return unsupported(result, "no such square");
    const int colour = squares[tapped].color;

    std::vector<Group> groups;
    for (int i = 0; i < static_cast<int>(squares.size()); ++i) {
        if (squares[i].color != colour) continue;
        Direction d = squares[i].direction;
        std::vector<int> line = movingLine(board, state, i, d);
        int frontNext = board.nextCell(squares[line.front()].cell, d);
        groups.push_back(Group{i, std::move(line), d, frontNext});
    }

    // Where each square goes (-1: it stays) and in which direction.
    std::vector<int> target(squares.size(), -1);
    std::vector<Direction> travel(squares.size(), Direction::Right);
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const Group& group = groups[g];
        if (group.frontNext < 0) {
            const int ahead = board.neighbour(squares[group.line.front()].cell, group.direction);
            if (ahead >= 0 && board.blocked(ahead)) ++result.effects.stoppedByBlockedCell;
            continue;
        }
        if (collidesWithAnotherGroup(groups, g, state)) continue;
        const FixtureOnCell& ahead = board.fixture(group.frontNext);
        // Into a teleport only when there is a free grid cell beyond its partner.
        if (ahead.kind == Fixture::Teleport && board.nextCell(ahead.partner, group.direction) < 0) continue;
        for (std::size_t k = 0; k < group.line.size(); ++k) {
            int s = group.line[k];
            int next = k == 0 ? group.frontNext : board.nextCell(squares[s].cell, group.direction);
            if (next < 0) break;
            if (target[s] >= 0) continue;  // already set moving by an earlier group
            target[s] = next;
            travel[s] = group.direction;
            ++result.effects.squaresMoved;
            if (squares[s].color != colour) ++result.effects.pushed;
        }
    }
    if (result.effects.squaresMoved == 0) return result;

    BoardState& after = result.after;
    for (std::size_t s = 0; s < squares.size(); ++s)
        if (target[s] >= 0) after.squares[s].cell = target[s];
    if (twoOnOneCell(after)) return unsupported(result, "two squares end on one cell");
    std::vector<int> teleportEntries;
    for (std::size_t s = 0; s < squares.size(); ++s)
        if (target[s] >= 0) enterCell(board, after.squares[s], result.effects, teleportEntries, static_cast<int>(s));
    if (teleportEntries.size() > 1) return unsupported(result, "two squares enter teleports in one move");

    if (teleportEntries.size() == 1) {
        // The game may announce a solved level before the push out of the teleport.
        if (board.solved(after)) return unsupported(result, "the board is solved before the push out of a teleport");
        const int s = teleportEntries.front();
        const Direction e = travel[s];
        after.squares[s].cell = board.fixture(after.squares[s].cell).partner;
        std::vector<int> line = movingLine(board, after, s, e);
        if (board.nextCell(after.squares[line.front()].cell, e) < 0)
            return unsupported(result, "the push out of a teleport is blocked (the square would rest on it)");
        for (int m : line) after.squares[m].cell = board.nextCell(after.squares[m].cell, e);
        ++result.effects.teleported;
        result.effects.pushed += static_cast<int>(line.size()) - 1;
        if (twoOnOneCell(after)) return unsupported(result, "two squares end on one cell after a teleport");
        std::vector<int> secondEntries;
        for (int m : line) enterCell(board, after.squares[m], result.effects, secondEntries, m);
        if (!secondEntries.empty()) return unsupported(result, "a square pushed out of a teleport enters a teleport");
    }
    result.outcome = TapOutcome::Moved;
    return result;
}

}  // namespace slidebox_tools
