#pragma once
// The command line of `puzzles`.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

struct ProgramOptions {
    std::filesystem::path dataDir;    // default: the XDG data directory
    std::filesystem::path resources;  // default: the installed ones, else the build's (install_layout.h)
    std::filesystem::path authoring;  // where the in-game editors write (optional)
    std::string server = "http://127.0.0.1:18080";
    std::string geo = "http://127.0.0.1:18080";
    std::optional<std::uint64_t> seed;
    int scene = 0;
    bool headless = false;
    std::optional<long> frames;
    double dt = 1.0 / 30;
    std::filesystem::path screenshot;
    std::filesystem::path script;
    int width = 450, height = 800;
    std::filesystem::path font;
    std::string logLevel = "info";
};

struct ParseResult {
    std::optional<ProgramOptions> options;  // empty: exit with `exitCode`
    int exitCode = 0;
};

// Parses argv. --help and --version print and ask for exit 0; a bad flag
// prints a usage error and asks for exit 2.
ParseResult ParseCommandLine(int argc, char** argv);

// $XDG_DATA_HOME/puzzles, or ~/.local/share/puzzles.
std::filesystem::path DefaultDataDir();
