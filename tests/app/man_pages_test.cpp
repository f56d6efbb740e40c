// The man pages keep up with the programs: every option `--help` lists is
// described in the program's page.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace app_man_pages_test {

// Runs each program with --help, picks the long option names out of what it prints, and looks for
// each name, escaped for troff, in the source of that program's man page. The text from helpOf
// goes through longOptions, and the resulting set drives the search. A program that cannot be run
// yields no usable options, so the test checks the size of the set before trusting the loop over
// it.
std::string helpOf(const std::string& program) {
    std::string out;
    FILE* pipe = popen((program + " --help 2>&1").c_str(), "r");
    if (!pipe) return out;
    char buf[4096];
    while (std::size_t n = fread(buf, 1, sizeof buf, pipe)) out.append(buf, n);
    pclose(pipe);
    return out;
}

// The long options that start --help's option lines ("  --port INT ...",
// "  -h,--help ...").
std::set<std::string> longOptions(const std::string& help) {
    std::set<std::string> options;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        const std::size_t dashes = first.find("--");
        if (line.empty() || line[0] != ' ' || dashes == std::string::npos) continue;
        // A name that does not open the word counts only if the word itself starts with a dash:
        // "-h,--help" has its "--" at 3 and passes, "a--b" is skipped.
        if (dashes != 0 && first.compare(0, 1, "-") != 0) continue;
        std::string option = first.substr(dashes);
        // Cuts off whatever is glued to the name, so "--port=INT" becomes "--port"; a bare "--"
        // then fails the length check.
        option = option.substr(0, option.find_first_not_of("-abcdefghijklmnopqrstuvwxyz0123456789"));
        if (option.size() > 2) options.insert(option);
    }
    return options;
}

// "--data-dir" as troff source writes it: "\-\-data\-dir".
std::string troff(const std::string& option) {
    std::string escaped;
    for (char c : option) escaped += c == '-' ? std::string("\\-") : std::string(1, c);
    return escaped;
}

TEST(ManPages, DescribeEveryOptionOfTheirProgram) {
    struct Page {
        const char* program;
        const char* source;
    };
    const Page pages[] = {
        {PUZZLES_BINARY, PUZZLES_SOURCE_DIR "/packaging/man/puzzles.6"},
        {PUZZLE_SERVER_BINARY, PUZZLES_SOURCE_DIR "/packaging/man/puzzle-server.8"},
    };
    for (const Page& page : pages) {
        std::ifstream in(page.source);
        ASSERT_TRUE(in) << page.source;
        std::stringstream text;
        text << in.rdbuf();
        const std::set<std::string> options = longOptions(helpOf(page.program));
        // Without this an empty set would pass the loop below unseen.
        EXPECT_GT(options.size(), 5u) << page.program << " --help lists no options";
        for (const std::string& option : options)
            EXPECT_NE(text.str().find(troff(option)), std::string::npos) << page.source << " does not describe " << option;
    }
}

}  // namespace app_man_pages_test
