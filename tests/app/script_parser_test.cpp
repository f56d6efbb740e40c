// The script language read from text: what each action holds, and the lines
// it refuses (with their line number), durations and points above all.
#include "app/script_parser.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Verb = ScriptAction::Verb;

// Hands whole scripts to ParseScript as text and checks what comes back. One good script covers
// the verbs and pins each action's fields, its line number and the defaults. A table of bad lines,
// each set into an otherwise good script, pins the message and the line it names. Together they
// fix the contract: a result holds either the actions or an error, never part of a script.
TEST(ScriptParserTest, ReadsEveryActionWithItsLineNumber) {
    ParsedScript script = ParseScript("# comment\n"
                                      "\n"
                                      "  wait 0.05\r\n"
                                      "click Canvas/Btns Holder/BtnLevel3  \n"
                                      "drag 10 20 30.5 40\n"
                                      "drag 1 2 3 4 0\n"
                                      "stroke 1.5 100 200 600 200 600 1100\n"
                                      "key Escape\n"
                                      "type  two  spaces \n"
                                      "screenshot out dir/a.png\n"
                                      "dump scene.json\n"
                                      "wait 86400\n"
                                      "quit");
    ASSERT_TRUE(script.ok()) << script.error;
    ASSERT_EQ(script.actions.size(), 11u);
    const auto& a = script.actions;
    EXPECT_EQ(a[0].verb, Verb::Wait);
    EXPECT_EQ(a[0].line, 3);
    // This line is indented and ends in "\r\n"; neither may spoil the number.
    EXPECT_DOUBLE_EQ(a[0].seconds, 0.05);
    // Spaces inside the path stay, the two after it go, unlike the text of type below.
    EXPECT_EQ(a[1].text, "Canvas/Btns Holder/BtnLevel3");
    EXPECT_EQ(a[2].verb, Verb::Drag);
    EXPECT_EQ(a[2].points, (std::vector<engine::Vec2>{{10, 20}, {30.5f, 40}}));
    EXPECT_DOUBLE_EQ(a[2].seconds, kDefaultDragSeconds);
    // A duration written as 0 is kept and not mistaken for a missing one, which would give the
    // default.
    EXPECT_DOUBLE_EQ(a[3].seconds, 0);
    EXPECT_EQ(a[4].verb, Verb::Stroke);
    EXPECT_DOUBLE_EQ(a[4].seconds, 1.5);
    // Stroke takes its duration first, where drag takes it last, so seven numbers make 1.5 seconds
    // and three points.
    EXPECT_EQ(a[4].points, (std::vector<engine::Vec2>{{100, 200}, {600, 200}, {600, 1100}}));
    EXPECT_EQ(a[5].text, "Escape");
    EXPECT_EQ(a[6].text, " two  spaces ");  // only the space after the verb goes
    EXPECT_EQ(a[7].text, "out dir/a.png");
    EXPECT_EQ(a[8].verb, Verb::Dump);
    // The upper limit itself is accepted; 86400.5 is refused in the next test.
    EXPECT_DOUBLE_EQ(a[9].seconds, kMaxSeconds);
    EXPECT_EQ(a[10].verb, Verb::Quit);
    // The last line has no newline after it and must still be read.
    EXPECT_EQ(a[10].line, 13);
}

TEST(ScriptParserTest, RefusesBadLinesNamingTheLine) {
    struct Case {
        const char* line;
        // A part of the expected message, so an entry may leave out the "(got ...)" tail.
        const char* says;
    };
    const Case cases[] = {
        // Durations: finite, 0 or more, at most a day.
        {"wait 1e300", "wait takes 0 to 86400 seconds (got 1e300)"},
        {"wait -1", "wait takes 0 to 86400 seconds (got -1)"},
        {"wait 86400.5", "wait takes 0 to 86400 seconds"},
        {"wait nan", "\"nan\" is not a number"},
        {"wait inf", "\"inf\" is not a number"},
        {"wait 1e400", "\"1e400\" is out of range"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait 1,5", "\"1,5\" is not a number"},
        {"wait", "wrong number of arguments for wait"},
        {"drag 0 0 10 10 1000000", "drag takes 0 to 86400 seconds (got 1000000)"},
        {"drag 0 0 10 10 -0.1", "drag takes 0 to 86400 seconds"},
        {"stroke 1e9 0 0 10 10", "stroke takes 0 to 86400 seconds"},
        {"stroke nan 0 0 10 10", "\"nan\" is not a number"},
        // Points: numbers, in pairs, not absurdly far off.
        {"drag 1e300 0 10 10", "coordinate 1e300 is off the screen by far"},
        {"stroke 1 0 0 10 -2e6", "coordinate -2e6 is off the screen by far"},
        {"drag 0 0 10", "wrong number of arguments for drag"},
        {"drag 0 0 10 x", "\"x\" is not a number"},
        {"stroke 1 0 0", "stroke takes SECONDS and then two or more points X Y (got 3 numbers)"},
        {"stroke 1 0 0 10", "two or more points"},
        {"stroke 1 0 0 10 10 20", "two or more points"},
        {"stroke", "two or more points"},
        // The rest.
        {"jump 3", "unknown action \"jump\""},
        {"click", "wrong number of arguments for click"},
        {"key A B", "wrong number of arguments for key"},
        {"quit now", "wrong number of arguments for quit"},
    };
    for (const Case& c : cases) {
        // The bad line comes third, after a comment and a valid wait, so a parser that skipped
        // comments in its count would name the wrong line.
        ParsedScript script = ParseScript(std::string("# a good start\nwait 0\n") + c.line + "\nquit\n");
        EXPECT_FALSE(script.ok()) << c.line;
        // The wait before the bad line was valid, but it must not survive: a refused script leaves
        // nothing to run.
        EXPECT_TRUE(script.actions.empty()) << c.line;
        // Searching backwards from position 0 can only match at the very start, so this tests for
        // a prefix.
        EXPECT_EQ(script.error.rfind("script line 3: ", 0), 0u) << c.line << " -> " << script.error;
        EXPECT_NE(script.error.find(c.says), std::string::npos) << c.line << " -> " << script.error;
    }
}

}  // namespace
