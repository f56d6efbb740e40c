#pragma once
// One tap on the board, by the game's movement rules: every square of the
// tapped square's colour moves one cell along its own arrow at the same time,
// each pushing the unbroken line of other-coloured squares ahead of it
// (those travel in the pusher's direction, whatever their arrows say).
//
// - A group is blocked when the cell ahead of its line's front is past the
//   edge or blocked, when two groups head for one cell, when two squares of
//   the colour face each other on neighbouring cells, or when it heads for
//   the cell of a square of the colour that cannot move.
// - Groups are handled in square-pool order; a square already set moving by
//   an earlier group is left alone and the rest of the line goes on.
// - A push whose front enters a teleport is allowed only when the cell beyond
//   the partner teleport (in the direction of travel) exists and is not
//   blocked. Once the move ends, the front square stands on the partner and
//   is pushed one cell further, with the line of squares ahead of it.
// - Direction changers turn the arrow of a square that enters them, colour
//   changers recolour it; both count from its next move.
//
// Some boards reach situations whose outcome in the game depends on the
// order of physics reports and routines within a frame, or leaves the board
// in a shape the rules do not expect (two squares on one cell, a square left
// resting on a teleport). Such taps are reported as Unsupported rather than
// guessed; the solver never uses them.
#include "tools/slidebox/board.h"

#include <string>

namespace slidebox_tools {

enum class TapOutcome { Moved, NothingMoved, Unsupported };

// What happened during a tap, for judging how a level is solved.
struct TapEffects {
    int squaresMoved = 0;
    int pushed = 0;      // squares moved by a square of another colour
    int turned = 0;      // entries into a direction changer
    int recoloured = 0;  // entries into a colour changer
    int teleported = 0;
    int stoppedByBlockedCell = 0;  // groups held back by a blocked cell ahead
};

struct TapResult {
    TapOutcome outcome = TapOutcome::NothingMoved;
    BoardState after;    // the board once everything has settled
    std::string reason;  // for Unsupported: what made it so
    TapEffects effects;
};

// The tap on square `tapped` (an index into state.squares).
TapResult ApplyTap(const Board& board, const BoardState& state, int tapped);

}  // namespace slidebox_tools
