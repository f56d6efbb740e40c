// slidebox-solve: proves levels solvable and prints a shortest solution.
//   slidebox-solve [--solutions FILE] PATH...   (level files or folders)
// With --solutions the shortest solutions are written there as well.
// Exits 1 when a level is broken or cannot be solved.
#include "tools/slidebox/generator.h"
#include "tools/slidebox/solutions_file.h"
#include "tools/difficulty_curve.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <filesystem>
#include <iostream>

namespace {

// The level as a grid of two-letter cells: squares as a colour number and an
// arrow, stars as *n, direction changers as D and an arrow, colour changers
// as Cn, teleports as T1 and T2, blocked cells as ##.
void printLevel(const slidebox_tools::LevelFile& level) {
    using namespace slidebox_tools;
    // The board is built only for its palette; the grid itself is read from the level.
    Board board(level);
    // Indexed by the numeric value of a direction, so the characters must stay in the order of
    // that enum.
    const char* arrows = "><^v";
    auto colorOf = [&](const Rgba& color) {
        // A colour's digit is its index in the palette, so index 2 prints as 2; a colour the
        // palette lacks prints as a question mark.
        for (std::size_t i = 0; i < board.palette().size(); ++i)
            if (board.palette()[i].sameRgb(color)) return static_cast<char>('0' + i);
        return '?';
    };
    for (int r = 0; r < level.rows; ++r) {
        for (int c = 0; c < level.columns; ++c) {
            const LevelEntry& e = level.at(r, c);
            std::string cell = "..";
            switch (e.block) {
                // The braces build a string of two characters: palette index 2 with direction
                // value 0 gives "2>".
                case Block::PushedSquare: cell = {colorOf(e.color), arrows[static_cast<int>(e.direction)]}; break;
                case Block::Star: cell = {'*', colorOf(e.color)}; break;
                case Block::DirectionChanger: cell = {'D', arrows[static_cast<int>(e.direction)]}; break;
                case Block::ColorChanger: cell = {'C', colorOf(e.color)}; break;
                // Any colour other than the first teleport colour prints as T2.
                case Block::Teleport: cell = TeleportColor(0).sameRgb(e.color) ? "T1" : "T2"; break;
                case Block::Cell: cell = e.cellType == CellType::Blocked ? "##" : ".."; break;
            }
            std::cout << (c ? " " : "  ") << cell;
        }
        std::cout << "\n";
    }
}

}  // namespace

// Loads every level first, then solves them one by one. A file that fails to load ends the run
// before any solving, while a level that fails in the solver is only counted and the rest still
// run.
int main(int argc, char** argv) {
    using namespace slidebox_tools;
    CLI::App app{"Solves square-pushing levels by breadth-first search over board states"};
    std::vector<std::string> paths;
    std::string solutionsPath;
    std::size_t maxStates = SolveLimits{}.maxStates;
    bool show = false;
    app.add_option("paths", paths, "level files or folders of level files")->required();
    app.add_option("--solutions", solutionsPath, "write the shortest solutions to this file");
    app.add_option("--max-states", maxStates, "give up on a level after this many board states");
    app.add_flag("--show", show, "print each level's grid");
    // The macro returns from main itself on a bad command line or a request for help.
    CLI11_PARSE(app, argc, argv);

    std::vector<NamedLevel> levels;
    try {
        for (const std::string& path : paths) {
            if (std::filesystem::is_directory(path)) {
                for (NamedLevel& level : LoadLevelFolder(path)) levels.push_back(std::move(level));
            } else {
                // A single file keeps the number it says when its name has none.
                LevelFile level = LoadLevelFile(path);
                const std::filesystem::path file(path);
                // Taken before the level is moved from on the next line. A number in the file name
                // wins over the level's own, and the two are not compared here.
                const int number = slidebox::LevelNumberOfName(file.stem().string()).value_or(level.levelNumber);
                levels.push_back({file.filename().string(), number, std::move(level)});
            }
        }
    } catch (const LevelFormatError& error) {
        std::cerr << "slidebox-solve: " << error.what() << "\n";
        return 1;
    }
    // Counts broken, unsolvable and abandoned levels alike; any of them withholds the solutions
    // file and makes the exit code 1.
    int failures = 0;
    std::vector<RecordedSolution> recorded;
    std::vector<level_tools::LevelDifficulty> curve;
    for (const NamedLevel& named : levels) {
        auto started = std::chrono::steady_clock::now();
        Solution solution;
        try {
            solution = SolveLevel(named.level, SolveLimits{maxStates});
        } catch (const LevelFormatError& error) {
            std::cerr << named.file << ": " << error.what() << "\n";
            ++failures;
            continue;
        }
        // Measured before the grid is printed, so output does not count towards the time.
        double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
        // Comes before the solved check, so the grid of an unsolved level is shown too.
        if (show) printLevel(named.level);
        std::cout << named.file << " (level " << named.number << "): ";
        if (!solution.solved) {
            // Giving up means the state limit was hit and proves nothing about the level; only the
            // other outcome says no solution exists.
            std::cout << (solution.gaveUp ? "gave up" : "NOT SOLVABLE") << " after " << solution.statesExplored
                      << " states\n";
            ++failures;
            continue;
        }
        std::cout << solution.taps.size() << " taps, " << solution.statesExplored << " states, " << ms << " ms:";
        for (const Tap& tap : solution.taps) std::cout << " (" << tap.row << "," << tap.column << ")";
        std::cout << "\n";
        recorded.push_back({named.file, named.number, solution.taps, solution.statesExplored});
        // Reached by solved levels only, so the curve has no entry for a failed one. The casts are
        // needed because braces refuse a narrowing conversion from an unsigned size.
        curve.push_back({named.number, static_cast<std::int64_t>(solution.taps.size()),
                         static_cast<std::int64_t>(solution.statesExplored)});
    }
    level_tools::PrintDifficultyCurve(std::cout, curve, {.length = "taps", .work = "states explored"});
    // One failure skips the write, so an incomplete set never replaces an existing solutions file.
    if (!solutionsPath.empty() && failures == 0) {
        try {
            WriteSolutionsFile(solutionsPath, recorded);
        } catch (const LevelFormatError& error) {
            std::cerr << "slidebox-solve: " << error.what() << "\n";
            return 1;
        }
    }
    return failures == 0 ? 0 : 1;
}
