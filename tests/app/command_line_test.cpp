// The `puzzles` program run as a person runs it: its flags, its scripts,
// their exit statuses and what they write.
#include "tests/support/test_app.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

using testing_support::TempDir;

// The status is the program's exit code, or -1 when it could not be started or did not exit
// normally; no test here expects -1.
struct ProcessResult {
    int status;
    std::string output;  // stdout and stderr together
};

// Runs the program through the shell, which splits the arguments at spaces, and blocks until it
// ends. Sending stderr to stdout lets a test look for a message without knowing which stream
// carried it.
ProcessResult runPuzzles(const std::string& args) {
    std::string command = std::string(PUZZLES_BINARY) + " " + args + " 2>&1";
    ProcessResult run{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) run.output.append(buf, n);
    // Closed only after the output is read to its end: waiting first could block for good once a
    // talkative program had filled the pipe. The result is a wait status, not the exit code, so it
    // has to be unpacked.
    int raw = pclose(pipe);
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return run;
}

// Each test passes a fresh directory, so the program starts as for a new player, with the
// teen-mode offer up and games at level 1.
std::string headless(const TempDir& dir) { return "--headless --data-dir " + dir.path().string(); }

// The temporary stream closes at the end of the statement, so the text is on disk before the
// program starts. An existing file is overwritten, which lets the loops below reuse one script
// name.
void writeFile(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

// A bad flag must give status 2, apart from the 3 of a failing script, and the message must name
// the flag or the form it wants.
TEST(CommandLineTest, BadFlagsAreUsageErrors) {
    struct Case {
        const char* args;
        const char* says;
    };
    // The sizes fail in different ways: no height, a negative width, a third number, and a height
    // of six digits.
    const Case cases[] = {
        {"--no-such-flag", "no-such-flag"},
        {"--size 450", "WxH"},
        {"--size -45x800", "WxH"},
        {"--size 450x800x2", "WxH"},
        {"--size 450x123456", "WxH"},
        {"--scene 12 --headless", "scene"},
        {"--frames zero --headless", "frames"},
    };
    for (const auto& c : cases) {
        ProcessResult run = runPuzzles(c.args);
        EXPECT_EQ(run.status, 2) << c.args << ": " << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.args << ": " << run.output;
    }
}

TEST(CommandLineTest, VersionAndHelp) {
    ProcessResult version = runPuzzles("--version");
    EXPECT_EQ(version.status, 0);
    // The two literals are joined at compile time, so PUZZLES_VERSION must be a string literal.
    EXPECT_NE(version.output.find("puzzles " PUZZLES_VERSION), std::string::npos);
    ProcessResult help = runPuzzles("--help");
    EXPECT_EQ(help.status, 0);
    // The last two entries are script actions, not flags: the help has to give their argument
    // order too.
    for (const char* flag : {"--data-dir", "--resources", "--server", "--geo", "--seed", "--scene", "--headless",
                             "--frames", "--dt", "--screenshot", "--script", "--size", "--font",
                             "drag X1 Y1 X2 Y2", "stroke SECONDS X1 Y1 X2 Y2"})
        EXPECT_NE(help.output.find(flag), std::string::npos) << flag;
}

// Plays a whole session from one script: dismiss the offer, turn to page 2, launch a game, dump
// and photograph it, then leave. Each click needs the one before it, as a button on a hidden page
// cannot be pressed.
TEST(CommandLineTest, ScriptPressesButtonsAndDumpsTheScene) {
    TempDir dir;
    auto script = dir.path() / "play.script";
    auto dump = dir.path() / "scene.json";
    writeFile(script, "# past the teen-mode offer, then launch 黑白迭代 from page 2\n"
                      "wait 0.05\n"
                      "click FCM_Canvas/Panel1/WzdlBtn\n"
                      "click Canvas/HubPanel/fyPanel/NextBtn\n"
                      "\n"
                      "click Canvas/HubPanel/Page2/HBDD\n"
                      "wait 0.2\n"
                      "dump " + dump.string() + "\n"
                      "screenshot " + (dir.path() / "game.png").string() + "\n"
                      "key Escape\n"
                      "wait 0.1\n"
                      "quit\n");
    ProcessResult run = runPuzzles(headless(dir) + " --script " + script.string());
    // Stops here on failure, since the dump may then not exist and parsing it would only hide the
    // program's own message.
    ASSERT_EQ(run.status, 0) << run.output;
    nlohmann::json scene = nlohmann::json::parse(std::ifstream(dump));
    EXPECT_EQ(scene["scene"], 6);
    // Stays false when the title object is absent as well as when its text differs, so one check
    // covers both.
    bool titled = false;
    for (const auto& o : scene["objects"])
        if (o["path"] == "Canvas/StagePanel/TitleBar/Title") titled = o.value("text", "") == "第 1 关";  // a new player starts at level 1
    EXPECT_TRUE(titled);
    EXPECT_TRUE(std::filesystem::file_size(dir.path() / "game.png") > 0);
    // Either file is enough to show that the program wrote to the directory it was given.
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "settings.json") ||
                std::filesystem::exists(dir.path() / "puzzles.log"));
}

TEST(CommandLineTest, ScriptFailuresExitWithThree) {
    TempDir dir;
    struct Case {
        const char* script;
        const char* says;
    };
    // The HBDD path is the one the test above clicks with success after turning the page, so only
    // its hidden state makes it fail here. The padded path must be reported without its outer
    // spaces but with the inner one.
    const Case cases[] = {
        {"click Canvas/HubPanel/Page1/Nope\n", "nothing at Canvas/HubPanel/Page1/Nope"},
        {"click  Canvas/Btns Holder/BtnLevel1 \n", "nothing at Canvas/Btns Holder/BtnLevel1"},  // a path may hold spaces
        {"click Canvas/HubPanel/Page2/HBDD\n", "is not active"},  // page 2 is hidden at start
        {"wait soon\n", "not a number"},
        {"jump 3\n", "unknown action"},
    };
    for (const auto& c : cases) {
        auto script = dir.path() / "bad.script";
        writeFile(script, c.script);
        ProcessResult run = runPuzzles(headless(dir) + " --script " + script.string());
        EXPECT_EQ(run.status, 3) << c.script << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.script << run.output;
    }
}

// Numbers that are well formed but out of range must be refused too. The place of a number
// matters: 1e300 is a coordinate as the first argument of drag, but the duration as the first of
// stroke.
TEST(CommandLineTest, ScriptLimitsExitWithThreeNamingTheLine) {
    TempDir dir;
    struct Case {
        const char* line;
        const char* says;
    };
    // Before any frame runs: a wait that overflows, a drag of a million
    // seconds (once made as 30 million frames of input up front), no number at all.
    const Case cases[] = {
        {"wait 1e300", "wait takes 0 to 86400 seconds"},
        {"wait -1", "wait takes 0 to 86400 seconds"},
        {"wait nan", "not a number"},
        {"drag 0 0 10 10 1000000", "drag takes 0 to 86400 seconds"},
        {"stroke 1e300 0 0 10 10 20 20", "stroke takes 0 to 86400 seconds"},
        {"drag 1e300 0 10 10", "off the screen by far"},
        {"stroke 0.5 10 10", "two or more points"},
    };
    for (const auto& c : cases) {
        auto script = dir.path() / "limits.script";
        // The bad line is the third, after a wait and a comment, so the expected number also
        // proves that comment lines are counted.
        writeFile(script, std::string("wait 0.05\n# then the bad line\n") + c.line + "\nquit\n");
        ProcessResult run = runPuzzles(headless(dir) + " --script " + script.string());
        EXPECT_EQ(run.status, 3) << c.line << ": " << run.output;
        EXPECT_NE(run.output.find("script line 3: "), std::string::npos) << c.line << ": " << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.line << ": " << run.output;
    }
}

// 86400 seconds is the longest duration allowed, so the drag must be accepted where the 1000000
// above is refused.
TEST(CommandLineTest, AStrokeAndADayLongDragRun) {
    TempDir dir;
    auto script = dir.path() / "draw.script";
    // The drag lasts a day of frames; --frames ends the run long before, and
    // the input is made frame by frame as it goes.
    writeFile(script, "wait 0.05\n"
                      "click FCM_Canvas/Panel1/WzdlBtn\n"
                      "stroke 0.2 100 100 600 100 600 1100 100 1100\n"
                      "drag 0 0 10 10 86400\n");
    // Reaching the frame limit with the script unfinished still counts as success.
    ProcessResult run = runPuzzles(headless(dir) + " --frames 60 --script " + script.string());
    EXPECT_EQ(run.status, 0) << run.output;
}

TEST(CommandLineTest, FramesAndScreenshotWithoutAScript) {
    TempDir dir;
    auto png = dir.path() / "hub.png";
    ProcessResult run = runPuzzles(headless(dir) + " --frames 3 --size 360x640 --screenshot " + png.string());
    ASSERT_EQ(run.status, 0) << run.output;
    // A bound of 1000 bytes rules out an empty or cut-off image without fixing what the hub looks
    // like.
    EXPECT_GT(std::filesystem::file_size(png), 1000u);
}

}  // namespace
