// The desktop URL opener: which addresses it opens, that a test can take its
// place, and that the address reaches the opening program as one argument
// with no shell in between.
#include "platform/url_opener.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

TEST(UrlOpenerTest, OpensOnlyPlainWebAddresses) {
    struct Case {
        const char* url;
        bool openable;
    };
    const Case cases[] = {
        {"https://example.com/game?id=1&ch=10002", true},
        {"http://127.0.0.1:18080/kvrt/games/1.html", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"file:///etc/passwd", false},
        {"market://details?id=com.example", false},
        {"javascript:alert(1)", false},
        {"-https://example.com", false},
        {"https://", false},
        {"https:///path", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--help", false},
        {"https://例子.com/", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::UrlOpener::IsOpenable(c.url), c.openable) << c.url;
}

TEST(UrlOpenerTest, AReplacedOpenerGetsTheCheckedAddressOnly) {
    std::vector<std::string> seen;
    // The handler is static state shared by the whole process and holds a reference to the local
    // list, so it has to be cleared before this test returns.
    platform::UrlOpener::SetHandler([&](const std::string& url) {
        seen.push_back(url);
        return true;
    });
    EXPECT_TRUE(platform::UrlOpener::Open("https://example.com/x"));
    // The refusal happens before the handler is reached: Open returns false although the handler
    // would have returned true, and the list stays at one entry.
    EXPECT_FALSE(platform::UrlOpener::Open("file:///etc/passwd"));
    platform::UrlOpener::SetHandler({});
    EXPECT_EQ(seen, (std::vector<std::string>{"https://example.com/x"}));
}

TEST(UrlOpenerTest, TheAddressIsOneArgumentAndNoShellSeesIt) {
    testing_support::TempDir dir;
    // A descriptor the game holds open (no close-on-exec): the browser must not get it.
    int held = ::open((dir.path() / "held").c_str(), O_CREAT | O_WRONLY, 0600);
    // Descriptors 0 to 2 are the standard streams, which a child may rightly keep, so the check
    // needs a higher number. It also catches a failed open, which gives -1.
    ASSERT_GE(held, 3);
    fs::path out = dir.path() / "args.txt";
    fs::path marker = dir.path() / "pwned";
    fs::path program = dir.path() / "fake-open";
    {
        std::ofstream script(program);
        // The script writes its three lines to a .tmp name and renames it at the end, so the
        // polling loop cannot find a half-written result.
        script << "#!/bin/sh\nif [ -e /proc/$$/fd/" << held << " ]; then fd=inherited; else fd=closed; fi\n"
               << "printf '%s\\n' \"$#\" \"$1\" \"$fd\" > '" << out.string() << ".tmp'\nmv '" << out.string()
               << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(program, fs::perms::owner_all);
    // If a shell evaluated this text, the $(touch ...) part would create the marker file. The
    // backquotes, semicolon, pipe and quotes test the other ways a shell could split or run it.
    const std::string url = "https://example.com/?q=$(touch " + marker.string() + ")&x=`id`;touch%20" +
                            marker.string() + "|'\"";
    ASSERT_TRUE(platform::UrlOpener::Spawn(program.string(), url));
    // The program runs in its own process, so the test polls for its result, at most 500 times 10
    // ms, about five seconds.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(out);
    std::string count, arg, fd;
    std::getline(in, count);
    std::getline(in, arg);
    std::getline(in, fd);
    ::close(held);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, url);
    EXPECT_EQ(fd, "closed");
    EXPECT_FALSE(fs::exists(marker));
}

TEST(UrlOpenerTest, AMissingProgramIsAFailureNotACrash) {
    // A program that cannot be started has to show in Spawn's return value, not just in the child
    // process.
    EXPECT_FALSE(platform::UrlOpener::Spawn("/nonexistent/xdg-open", "https://example.com/"));
}

}  // namespace
