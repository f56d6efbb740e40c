/*
 * Builds candidate levels by trial and keeps the highest-scoring one. Each attempt shuffles a
 * layout, then puts the stars either where a random run of taps ends or on arrangements found by a
 * breadth-first search. The solver's shortest solution is checked for length, states explored and
 * required effects before the level is scored. One random sequence runs through all attempts, so
 * adding, dropping or reordering a draw changes which levels a seed gives.
 */
#include "tools/slidebox/generator.h"

#include "tools/slidebox/goal_search.h"
#include "tools/slidebox/moves.h"

#include <algorithm>

namespace slidebox_tools {
namespace {

// A small deterministic generator, the same on every platform.
struct LevelRng {
    std::uint64_t state;
    // SplitMix64: the state steps by a fixed constant and a copy of it is mixed, so nearby seeds
    // still give unlike sequences. Unsigned arithmetic wraps by definition, which keeps the
    // numbers the same everywhere.
    std::uint64_t next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Gives 0 to n - 1 by remainder. For n of 1 or less it returns 0 without a draw, which also
    // avoids dividing by zero.
    int below(int n) { return n <= 1 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
};

Direction randomDirection(LevelRng& rng) { return static_cast<Direction>(rng.below(4)); }

// Starts from a default entry, so whatever is not set here, the cell type included, keeps its
// default.
LevelEntry objectEntry(Block block, Rgba color, Direction direction) {
    LevelEntry entry;
    entry.block = block;
    entry.color = color;
    entry.direction = direction;
    return entry;
}

// A layout without stars, or nothing when the grid is too small for it.
std::optional<LevelFile> randomLayout(const LevelRecipe& recipe, LevelRng& rng) {
    LevelFile level;
    level.rows = recipe.rows;
    level.columns = recipe.columns;
    level.scaleCoeff = ScaleForColumns(recipe.columns);
    const int cells = recipe.rows * recipe.columns;
    level.levelSqs.assign(cells, LevelEntry{});
    std::vector<int> free(cells);
    for (int i = 0; i < cells; ++i) free[i] = i;
    // Fisher-Yates shuffle: cells are then taken from the back, so no two things land on one cell.
    for (int i = cells - 1; i > 0; --i) std::swap(free[i], free[rng.below(i + 1)]);
    // The campaign's last recipe needs 6 + 10 + 2 + 2 * 2 + 2 * 10 = 42 of its 64 cells. Passing
    // this check also means take() cannot run out of cells.
    int needed = recipe.blocked + recipe.dirChangers + recipe.colorChangers + 2 * recipe.teleportPairs +
                 2 * recipe.squares;  // each square also needs a star cell
    if (needed > cells) return std::nullopt;
    auto take = [&free]() {
        int cell = free.back();
        free.pop_back();
        return cell;
    };
    for (int i = 0; i < recipe.blocked; ++i) level.levelSqs[take()].cellType = CellType::Blocked;
    for (int i = 0; i < recipe.dirChangers; ++i)
        level.levelSqs[take()] = objectEntry(Block::DirectionChanger, Rgba{1, 1, 1, 1}, randomDirection(rng));
    for (int i = 0; i < recipe.colorChangers; ++i)
        level.levelSqs[take()] = objectEntry(Block::ColorChanger, SquareColor(rng.below(recipe.colors)), Direction::Right);
    // Both ends of a pair get the same colour. TeleportColor repeats after two, so a third pair
    // would share the first pair's colour.
    for (int p = 0; p < recipe.teleportPairs; ++p)
        for (int end = 0; end < 2; ++end)
            level.levelSqs[take()] = objectEntry(Block::Teleport, TeleportColor(p), Direction::Right);
    for (int i = 0; i < recipe.squares; ++i) {
        // The first squares take one colour each, so every colour appears when there are at least
        // as many squares as colours: 4 squares in 3 colours get 0, 1, 2 and a random one.
        int color = i < recipe.colors ? i : rng.below(recipe.colors);
        level.levelSqs[take()] = objectEntry(Block::PushedSquare, SquareColor(color), randomDirection(rng));
    }
    return level;
}

// Where a random run of taps leaves the squares; the stars go there.
std::optional<LevelFile> placeStars(const LevelRecipe& recipe, LevelFile level, LevelRng& rng) {
    Board board(level);
    BoardState state = board.start();
    // Ranges from minTaps to maxTaps + 2: a recipe of 4 to 5 taps walks 4 to 7. A random walk
    // often has a shorter way to its end, so it may overshoot; the solver's count decides later.
    int wanted = recipe.minTaps + rng.below(recipe.maxTaps - recipe.minTaps + 3);
    int taps = 0;
    // Taps that move nothing use up a try but not a tap, so the cap on tries ends the walk on a
    // stuck board.
    for (int tries = 0; taps < wanted && tries < wanted * 4; ++tries) {
        TapResult result = ApplyTap(board, state, rng.below(static_cast<int>(state.squares.size())));
        if (result.outcome != TapOutcome::Moved) continue;
        state = std::move(result.after);
        ++taps;
    }
    if (taps == 0) return std::nullopt;
    for (const Square& square : state.squares) {
        LevelEntry& entry = level.levelSqs[square.cell];
        // An entry holds one thing. A star here would overwrite an object or a square's starting
        // place, so the whole layout is given up.
        if (entry.block != Block::Cell || board.fixture(square.cell).kind != Fixture::None) return std::nullopt;
        // Uses the square's colour at the end of the walk, which a colour changer may have altered
        // since the start.
        entry = objectEntry(Block::Star, board.palette()[square.color], Direction::Right);
    }
    return level;
}

// Levels with the stars on arrangements first reached after as many taps as
// the recipe allows (at most `most` of them, the deepest first).
std::vector<LevelFile> placeStarsFarthest(const LevelRecipe& recipe, const LevelFile& layout, LevelRng& rng,
                                          std::size_t most) {
    Board board(layout);
    GoalSearchResult found = SearchGoals(board, recipe.searchStates);
    std::vector<LevelFile> levels;
    // The cast comes before the subtraction, so an empty result gives -1 and the loop does not
    // run. With taps 14 to 16 and depths found up to 15, it tries 15, then 14.
    for (int depth = std::min(recipe.maxTaps, static_cast<int>(found.byDepth.size()) - 1);
         depth >= recipe.minTaps && levels.size() < most; --depth) {
        std::vector<GoalCandidate>& candidates = found.byDepth[depth];
        // Shuffles within one depth only, so the choice varies while deeper arrangements still
        // come first.
        for (std::size_t i = candidates.size(); i > 1; --i)
            std::swap(candidates[i - 1], candidates[rng.below(static_cast<int>(i))]);
        for (std::size_t i = 0; i < candidates.size() && levels.size() < most; ++i) {
            LevelFile level = layout;
            // No check for occupied cells is needed: SearchGoals keeps only arrangements standing
            // on bare cells where no square starts.
            for (const Square& square : candidates[i].state.squares)
                level.levelSqs[square.cell] = objectEntry(Block::Star, board.palette()[square.color], Direction::Right);
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

// Replays the solution tap by tap and adds up its effects, since the solution itself records only
// where to tap. Each tap's cell is looked up in the current state, because squares have moved
// since the start.
bool usesWhatItIntroduces(const LevelRecipe& recipe, const LevelFile& level, const Solution& solution) {
    Board board(level);
    BoardState state = board.start();
    TapEffects total;
    for (const Tap& tap : solution.taps) {
        TapResult result = ApplyTap(board, state, Board::squareOn(state, tap.row * board.columns() + tap.column));
        total.pushed += result.effects.pushed;
        total.turned += result.effects.turned;
        total.recoloured += result.effects.recoloured;
        total.teleported += result.effects.teleported;
        total.stoppedByBlockedCell += result.effects.stoppedByBlockedCell;
        state = std::move(result.after);
    }
    return (!recipe.needPush || total.pushed > 0) && (!recipe.needTurn || total.turned > 0) &&
           (!recipe.needRecolour || total.recoloured > 0) && (!recipe.needTeleport || total.teleported > 0) &&
           (!recipe.needBlocked || total.stoppedByBlockedCell > 0);
}

// Longer solutions, more choices and more changes of colour between taps
// make a harder level.
int difficulty(const LevelFile& level, const Solution& solution) {
    Board board(level);
    BoardState state = board.start();
    int switches = 0, lastColor = -1;
    for (const Tap& tap : solution.taps) {
        int square = Board::squareOn(state, tap.row * board.columns() + tap.column);
        // Read before the tap is applied, since the tap itself may recolour the square.
        int color = state.squares[square].color;
        if (lastColor >= 0 && color != lastColor) ++switches;
        lastColor = color;
        state = ApplyTap(board, state, square).after;
    }
    // Capped so that a huge search adds at most 20 points and cannot outweigh the rest.
    int explored = static_cast<int>(std::min<std::size_t>(solution.statesExplored, 20000));
    // For example, 10 taps, 3 steps with a choice, 4 switches and 12,500 states score 40 + 6 + 12
    // + 12 = 70.
    return static_cast<int>(solution.taps.size()) * 4 + solution.branchingSteps * 2 + switches * 3 + explored / 1000;
}

}  // namespace

Rgba SquareColor(int index) {
    static const Rgba colors[] = {
        {0.91f, 0.30f, 0.33f, 1},  // red
        {0.30f, 0.73f, 0.42f, 1},  // green
        {0.58f, 0.40f, 0.86f, 1},  // purple
        {0.98f, 0.85f, 0.25f, 1},  // yellow
    };
    return colors[static_cast<std::size_t>(index) % std::size(colors)];
}

Rgba TeleportColor(int index) {
    return index % 2 == 0 ? Rgba{0.31f, 0.76f, 0.97f, 1} : Rgba{0.99f, 0.72f, 0.30f, 1};
}

double ScaleForColumns(int columns) {
    // Cells one world unit wide with a 0.1 gap on a view 5.625 units across:
    // at most about 5.6 units of grid. Below 0.6 the pushes' neighbour test
    // (which uses the unscaled cell distance) would reach two cells.
    if (columns <= 4) return 1.0;
    // With the gap, five columns take 5 * 1.1 * 0.95 = 5.225 units and eight at 0.6 take 5.28.
    if (columns == 5) return 0.95;
    if (columns == 6) return 0.8;
    if (columns == 7) return 0.68;
    return 0.6;
}

std::optional<GeneratedLevel> GenerateLevel(const LevelRecipe& recipe, std::uint64_t seed, int attempts) {
    LevelRng rng{seed};
    std::optional<GeneratedLevel> best;
    int bestScore = -1, accepted = 0;
    SolveLimits limits;
    // Ordinary levels give up on a long solve early; hard ones get the solver's default limit.
    limits.maxStates = recipe.farthestGoal ? SolveLimits{}.maxStates : 200'000;
    // A hard level costs a full search of its layout: fewer are compared.
    const int enough = recipe.farthestGoal ? 3 : 40;
    if (recipe.farthestGoal) attempts = std::min(attempts, 300);
    for (int attempt = 0; attempt < attempts && accepted < enough; ++attempt) {
        std::optional<LevelFile> layout = randomLayout(recipe, rng);
        // The space needed depends on the recipe alone, so another attempt would fail the same
        // way.
        if (!layout) return std::nullopt;
        std::vector<LevelFile> levels;
        if (recipe.farthestGoal) {
            levels = placeStarsFarthest(recipe, *layout, rng, 4);
        } else if (std::optional<LevelFile> level = placeStars(recipe, *layout, rng)) {
            levels.push_back(std::move(*level));
        }
        for (LevelFile& level : levels) {
            Solution solution = SolveLevel(level, limits);
            int taps = static_cast<int>(solution.taps.size());
            // Cheap checks come first; the replay runs only for levels that pass them.
            if (!solution.solved || taps < recipe.minTaps || taps > recipe.maxTaps) continue;
            if (solution.statesExplored < recipe.minStates) continue;
            if (!usesWhatItIntroduces(recipe, level, solution)) continue;
            ++accepted;
            int score = difficulty(level, solution);
            // Strictly greater, so the earliest of equal candidates wins.
            if (score > bestScore) {
                bestScore = score;
                best = GeneratedLevel{std::move(level), std::move(solution)};
            }
            break;  // one level a layout
        }
    }
    return best;
}

}  // namespace slidebox_tools
