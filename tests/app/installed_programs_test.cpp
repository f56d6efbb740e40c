// The installed programs, started from a directory outside the source tree
// with no flags that say where their data is. PUZZLES_INSTALLED_PREFIX names
// the prefix they were installed under: the `installed_programs` test sets it
// after `cmake --install` into the build folder, and scripts/package-check.sh
// after unpacking the Debian packages. Without it these tests skip.
#include "tests/support/pixel_probe.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace app_installed_programs_test {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

struct ProgramRun {
    int status = -1;
    std::string output;
};

// Runs `command` in `cwd` through the shell, stdout and stderr together.
ProgramRun runIn(const fs::path& cwd, const std::string& command) {
    ProgramRun run;
    const std::string line = "cd '" + cwd.string() + "' && " + command + " 2>&1";
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
    const int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class InstalledProgram : public ::testing::Test {
protected:
    void SetUp() override {
        const char* prefix = std::getenv("PUZZLES_INSTALLED_PREFIX");
        if (!prefix || !*prefix) GTEST_SKIP() << "PUZZLES_INSTALLED_PREFIX is not set";
        prefix_ = fs::path(prefix);
    }
    fs::path prefix_;
    ScratchDir dir_;
};

TEST_F(InstalledProgram, DrawsTheHubFromItsOwnResources) {
    const fs::path data = dir_.path() / "data";
    const fs::path elsewhere = dir_.path() / "elsewhere";
    fs::create_directories(elsewhere);
    const ProgramRun run = runIn(elsewhere, "'" + (prefix_ / "bin" / "puzzles").string() +
                                         "' --headless --frames 2 --screenshot out.png --data-dir '" + data.string() +
                                         "'");
    ASSERT_EQ(run.status, 0) << run.output;

    const std::string log = readFile(data / "puzzles.log");
    EXPECT_NE(log.find("resources in " + (prefix_ / "share" / "puzzles").string()), std::string::npos) << log;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);)
        EXPECT_FALSE(line.find("[error]") != std::string::npos && line.find("resource") != std::string::npos) << line;

    // Not blank: the hub's cards, titles and buttons give many colours.
    const engine::test::Picture shot(elsewhere / "out.png");
    ASSERT_TRUE(shot.valid());
    std::set<std::uint32_t> colours;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) {
            const engine::test::Rgba c = shot.at(x, y);
            colours.insert(static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b));
        }
    EXPECT_GT(colours.size(), 50u);
}

TEST_F(InstalledProgram, TheServerServesItsInstalledContentByDefault) {
    const ProgramRun run = runIn(dir_.path(), "'" + (prefix_ / "bin" / "puzzle-server").string() + "' --help");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("--content TEXT=" + (prefix_ / "share" / "puzzle-server").string()), std::string::npos)
        << run.output;
    EXPECT_TRUE(fs::exists(prefix_ / "share" / "puzzle-server" / "info.txt"));
}

}  // namespace app_installed_programs_test
