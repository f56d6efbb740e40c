// mhxw-solve: the 摸黑校位 solver on the command line.
//
//   mhxw-solve --board 0123/1230/2301/3012      the slides that pass it, one a line ("1_0 左边")
//   mhxw-solve --board FILE --drags            the same as script lines ("drag X1 Y1 X2 Y2")
//   mhxw-solve --check [--deals N] [--seed S]  solves N seeded deals of each size and proves them
#include "games/mhxw/board_layout.h"
#include "tools/mhxw/deal_check.h"
#include "tools/mhxw/solver.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

// A slide as a script drag: from the tile's centre 60 reference pixels its way.
std::string DragLine(int n, const mhxw::Slide& s) {
    const mhxw::CanvasPoint from = mhxw::CellScriptPoint(n, s.tile);
    float dx = 0, dy = 0;
    // Canvas y grows downwards, so 上边 takes the negative dy.
    switch (s.dir) {
    case mhxw::Direction::左边: dx = -60; break;
    case mhxw::Direction::右边: dx = 60; break;
    case mhxw::Direction::上边: dy = -60; break;
    case mhxw::Direction::下边: dy = 60; break;
    }
    std::ostringstream line;
    // Each slide becomes two script lines, the drag and a wait; the caller adds the last newline.
    line << "drag " << from.x << ' ' << from.y << ' ' << from.x + dx << ' ' << from.y + dy << " 0.1\nwait 0.4";
    return line.str();
}

int SolveBoard(const std::string& given, bool drags) {
    std::string text = given;
    // An existing file of that name wins; otherwise the argument itself is the board. Text such as
    // 0123/1230/2301/3012 could also be a relative path, so it is read as digits only while no
    // such file exists.
    if (std::filesystem::is_regular_file(given)) {
        std::ifstream in(given, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    std::string error;
    const auto board = mhxw::ParseBoard(text, error);
    if (!board) {
        std::cerr << "not a board: " << error << "\n";
        return 2;
    }
    const auto slides = mhxw_tools::Solve(*board);
    // The slides are replayed before the first is printed, so stdout stays empty unless they reach
    // a pass. The null test comes first because Solve returns nullopt for a board that is not a
    // deal.
    if (!slides || !mhxw::IsPass(mhxw_tools::Play(*board, *slides))) {
        std::cerr << "the solver found no way to a pass\n";
        return 1;
    }
    for (const mhxw::Slide& s : *slides) {
        if (drags) std::cout << DragLine(board->n, s) << "\n";
        else std::cout << s.tile.x << '_' << s.tile.y << ' ' << mhxw::ToString(s.dir) << "\n";
    }
    // The count goes to stderr, so stdout holds only the slides and, with --drags, can be saved as
    // a script.
    std::cerr << slides->size() << " slides\n";
    return 0;
}

// Adds up the faults over the sizes; a single one makes the exit status 1.
int Check(int deals, std::uint64_t seed) {
    int faults = 0;
    for (const auto& r : mhxw_tools::CheckDeals(deals, seed)) {
        std::cout << r.n << "x" << r.n << ": " << r.deals << " deals, " << r.faults << " faults, slides mean "
                  << r.meanSlides << ", most " << r.mostSlides << "\n";
        if (r.faults) std::cerr << "first faulty deal:\n" << r.firstFault;
        faults += r.faults;
    }
    std::cout << (faults ? "the solver failed on " + std::to_string(faults) + " deals" : std::string("every deal solved"))
              << "\n";
    return faults ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Solves 摸黑校位 boards, or proves the solver over many deals"};
    std::string board;
    bool drags = false, check = false;
    int deals = 1000;
    std::uint64_t seed = 4;
    auto* boardOpt = app.add_option("--board", board, "a board (rows of colour digits, '/' or new lines between) or a file");
    app.add_flag("--drags", drags, "print the slides as script drags")->needs(boardOpt);
    auto* checkOpt = app.add_flag("--check", check, "solve seeded deals of every size and prove each");
    app.add_option("--deals", deals, "deals of each size to check")->needs(checkOpt)->check(CLI::Range(1, 10000000));
    app.add_option("--seed", seed, "the deals' seed")->needs(checkOpt);
    // Together with the needs() calls above, this makes the parser refuse a mixed call, such as
    // --deals without --check or --board with --check, before any board is solved.
    boardOpt->excludes(checkOpt);
    CLI11_PARSE(app, argc, argv);
    if (check) return Check(deals, seed);
    if (!board.empty()) return SolveBoard(board, drags);
    // Reached when neither --board nor --check gave anything to do.
    std::cerr << app.help();
    return 2;
}
