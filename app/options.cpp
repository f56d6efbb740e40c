/*
 * Turns argv into ProgramOptions, or into an exit code once the help, version or error text is
 * printed. Options with a plain default are bound straight to the result, while paths, the size,
 * the seed and the frame count go through locals and are settled after parsing. Only then are the
 * default folders worked out, so a flag that was given takes precedence over the environment and
 * the install layout.
 */
#include "app/options.h"

#include "app/install_layout.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// "WxH" with 2 to 5 digits on each side, e.g. "450x800".
std::optional<std::pair<int, int>> ParseWindowSize(std::string_view text) {
    auto number = [](std::string_view digits, int& out) {
        // Five digits at most keeps the value well within int.
        if (digits.size() < 2 || digits.size() > 5) return false;
        // from_chars would accept a leading minus sign, so digits are checked first.
        if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), out);
        return ec == std::errc() && end == digits.data() + digits.size();
    };
    // Splits at the first 'x'; a second one, as in "450x800x2", lands in the height and fails the
    // digit check. "5x800" fails too, as its width has one digit.
    const std::size_t x = text.find('x');
    int width = 0, height = 0;
    if (x == std::string_view::npos || !number(text.substr(0, x), width) || !number(text.substr(x + 1), height))
        return std::nullopt;
    return std::pair{width, height};
}

}  // namespace

std::filesystem::path DefaultDataDir() {
    // A variable that is set but empty counts as unset and falls through to the next choice.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "puzzles";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "puzzles";
    // With neither variable usable, the data folder depends on the directory the program is
    // started from.
    return std::filesystem::current_path() / "puzzles-data";
}

ParseResult ParseCommandLine(int argc, char** argv) {
    ProgramOptions o;
    CLI::App app{"puzzles: nine logic puzzles behind one hub"};
    app.set_version_flag("--version", std::string("puzzles ") + PUZZLES_VERSION);
    std::string size, dataDir, resources, screenshot, script, font, authoring;
    std::uint64_t seed = 0;
    long frames = 0;
    app.add_option("--data-dir", dataDir, "where settings, logs and reports are kept");
    app.add_option("--resources", resources, "the resource folder (levels, info, sounds)");
    app.add_option("--author", authoring, "the authoring folder the in-game editors write to");
    app.add_option("--server", o.server, "the app's web server, e.g. http://127.0.0.1:18080");
    app.add_option("--geo", o.geo, "the geolocation service");
    // The option handle is kept to tell later whether the flag was given, which the value alone
    // cannot show.
    auto* seedOpt = app.add_option("--seed", seed, "seed of every random draw");
    app.add_option("--scene", o.scene, "scene to start in (0 = hub, n = game n)")->check(CLI::Range(0, 9));
    app.add_flag("--headless", o.headless, "no window: frames run as fast as possible");
    auto* framesOpt = app.add_option("--frames", frames, "run this many frames, then exit")->check(CLI::PositiveNumber);
    app.add_option("--dt", o.dt, "seconds a headless frame lasts")->check(CLI::Range(0.0001, 10.0));
    app.add_option("--screenshot", screenshot, "write a PNG of the last frame");
    // The file is checked during parsing, so a missing script is a usage error with exit 2.
    app.add_option("--script", script, "drive the program with the actions of FILE")->check(CLI::ExistingFile);
    app.add_option("--size", size, "window size WxH (default 450x800)");
    app.add_option("--font", font, "a font file to draw text with")->check(CLI::ExistingFile);
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warn, error")
        ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error"}));
    app.footer("Script actions, one a line (points in 720 x 1280 reference pixels from the top-left):\n"
               "  wait SECONDS | click PATH | drag X1 Y1 X2 Y2 [SECONDS] | stroke SECONDS X1 Y1 X2 Y2 ... |\n"
               "  key NAME | type TEXT | screenshot FILE.png | dump FILE.json | quit\n"
               "Seconds are 0 to 86400; a bad line exits 3. See docs/ARCHITECTURE.md.");
    // Help and version requests arrive as exceptions derived from ParseError. They must be caught
    // before it, or they would be reported as bad flags with exit 2.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        std::cout << app.help();
        return {std::nullopt, 0};
    } catch (const CLI::CallForVersion& e) {
        std::cout << e.what() << "\n";
        return {std::nullopt, 0};
    } catch (const CLI::ParseError& e) {
        std::cerr << "puzzles: " << e.what() << "\nRun with --help for the usage.\n";
        return {std::nullopt, 2};
    }
    // An empty string means no --size, which leaves the 450 by 800 default in place.
    if (!size.empty()) {
        const auto parsed = ParseWindowSize(size);
        if (!parsed) {
            std::cerr << "puzzles: --size takes WxH, for example 450x800 (got \"" << size << "\")\n";
            return {std::nullopt, 2};
        }
        std::tie(o.width, o.height) = *parsed;
    }
    o.dataDir = dataDir.empty() ? DefaultDataDir() : std::filesystem::path(dataDir);
    // The executable is looked up only when --resources is absent.
    o.resources = resources.empty()
                      ? DataFolderFor(RunningProgramFile(), PUZZLES_INSTALLED_RESOURCES, PUZZLES_DEFAULT_RESOURCES)
                      : std::filesystem::path(resources);
    o.authoring = authoring;
    o.screenshot = screenshot;
    o.script = script;
    o.font = font;
    // Tests the option, not the number, so --seed 0 still fixes the seed; without the flag the
    // optional stays empty.
    if (*seedOpt) o.seed = seed;
    if (*framesOpt) o.frames = frames;
    return {o, 0};
}
