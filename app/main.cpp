// puzzles: nine logic puzzles behind one hub.
#include "app/options.h"
#include "app/program.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv) {
    ParseResult parsed = ParseCommandLine(argc, argv);
    // The parser has already printed the help, version or error text.
    if (!parsed.options) return parsed.exitCode;
    // Construction is inside the try too, so an exception during start-up also exits with 1.
    try {
        Program program(std::move(*parsed.options));
        return program.run();
    } catch (const std::exception& e) {
        std::cerr << "puzzles: " << e.what() << "\n";
        return 1;
    }
}
