// The device's identifier: made once, kept in the data directory, the same on
// every later run; a file only written differently is normalised, a damaged
// one kept aside before a new identifier replaces it.
#include "platform/device_id.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::DeviceId;
using testing_support::TempDir;

// A file that cannot be opened yields an empty string rather than an error, so comparing with an
// identifier and its newline also fails when the file is missing.
std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Pointing at another directory and back reads the file again, as a new run would.
std::string idOfAFreshRun(const fs::path& dir) {
    DeviceId::SetDataDir({});
    DeviceId::SetDataDir(dir);
    return DeviceId::Get();
}

class DeviceIdTest : public ::testing::Test {
protected:
    // The data directory is static state of DeviceId. This body runs before the dir member is
    // destroyed, so DeviceId no longer points at the directory when it is removed.
    ~DeviceIdTest() override { DeviceId::SetDataDir({}); }
    fs::path file() const { return dir.path() / DeviceId::FileName; }
    TempDir dir;
};

TEST_F(DeviceIdTest, MadeOnceAndKeptForLaterRuns) {
    const std::string first = idOfAFreshRun(dir.path());
    EXPECT_TRUE(DeviceId::IsWellFormed(first)) << first;
    // The trailing newline belongs to the stored form but not to the value that Get returns.
    EXPECT_EQ(readFile(file()), first + "\n");
    EXPECT_EQ(DeviceId::Get(), first);
    EXPECT_EQ(idOfAFreshRun(dir.path()), first);
    // Only the identifier's file is left behind, no temporary one.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(dir.path())) ++entries;
    EXPECT_EQ(entries, 1);
}

TEST_F(DeviceIdTest, EachDeviceGetsItsOwn) {
    TempDir other;
    const std::string a = idOfAFreshRun(dir.path());
    const std::string b = idOfAFreshRun(other.path());
    EXPECT_NE(a, b);
    // Make is called directly here, with no file involved, so two calls in one process must differ
    // as well.
    EXPECT_NE(DeviceId::Make(), DeviceId::Make());
}

TEST_F(DeviceIdTest, AStoredIdentifierIsReadAsItStands) {
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before DeviceId reads it.
    std::ofstream(file()) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(idOfAFreshRun(dir.path()), "0123456789abcdef0123456789abcdef");
}

// Every file text and what becomes of it: the identifier kept (rewritten in
// its plain form when only written differently), or a new one made, with a
// damaged file kept aside first.
TEST_F(DeviceIdTest, EachKindOfFileTextIsKeptNormalisedOrSetAside) {
    const std::string id = "0123456789abcdef0123456789abcdef";
    enum class Outcome { Kept, Normalised, NewOne, NewOneDamagedKept };
    struct Case {
        std::string text;
        Outcome outcome;
        // A fragment that must appear in the log; null means that no warning may be logged at all.
        const char* logged;
    };
    // White space is dropped at the two ends only: padding around the identifier is normalised,
    // while a line break between two halves of 16 digits is damage, not something to join. Upper
    // case is folded to lower. The length must be exactly 32, so 31 and 33 digits are both
    // damaged, as is a g among the hex digits. Text that is empty after trimming has nothing worth
    // keeping, so no copy is set aside.
    const Case cases[] = {
        {id + "\n", Outcome::Kept, nullptr},
        {id, Outcome::Normalised, "written differently"},
        {"0123456789ABCDEF0123456789ABCDEF\n", Outcome::Normalised, "written differently"},
        {"0123456789AbCdEf0123456789abcdef", Outcome::Normalised, "written differently"},
        {"  " + id + " \r\n\n", Outcome::Normalised, "written differently"},
        {"\t" + id + "\r\n", Outcome::Normalised, "written differently"},
        {"", Outcome::NewOne, "is empty"},
        {" \n\n", Outcome::NewOne, "is empty"},
        {"not an id", Outcome::NewOneDamagedKept, "is damaged; kept as"},
        {"0123456789abcdef0123456789abcde", Outcome::NewOneDamagedKept, "is damaged"},
        {id + "0", Outcome::NewOneDamagedKept, "is damaged"},
        {id + " junk\n", Outcome::NewOneDamagedKept, "is damaged"},
        {"0123456789abcdef\n0123456789abcdef", Outcome::NewOneDamagedKept, "is damaged"},
        {id + "\n" + id + "\n", Outcome::NewOneDamagedKept, "is damaged"},
        {"0123456789abcdeg0123456789abcdef", Outcome::NewOneDamagedKept, "is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("file text \"" + c.text + "\"");
        // Each case starts from an empty directory; otherwise a damaged copy left by an earlier
        // case would be counted below.
        for (const auto& entry : fs::directory_iterator(dir.path())) fs::remove(entry.path());
        { std::ofstream(file(), std::ios::binary) << c.text; }
        // The capture is new for each case and starts before the read, so it holds only the
        // messages this text causes.
        testing_support::LogCapture log;
        const std::string got = idOfAFreshRun(dir.path());
        EXPECT_TRUE(DeviceId::IsWellFormed(got)) << got;
        // One comparison serves all four outcomes: Kept and Normalised must return id, the two
        // kinds of new identifier must not.
        EXPECT_EQ(got == id, c.outcome == Outcome::Kept || c.outcome == Outcome::Normalised) << got;
        EXPECT_EQ(readFile(file()), got + "\n") << "the file holds the plain form";
        // This second run comes before the log and directory checks, so a warning for a Kept file
        // or another copy set aside by it would show up there too.
        EXPECT_EQ(idOfAFreshRun(dir.path()), got) << "the next run reads the same";
        if (c.logged) EXPECT_TRUE(log.contains(c.logged));
        else EXPECT_TRUE(log.at(spdlog::level::warn).empty());

        std::vector<std::string> aside;
        for (const auto& entry : fs::directory_iterator(dir.path()))
            if (entry.path().filename().string().starts_with("device-id.damaged-")) aside.push_back(readFile(entry.path()));
        if (c.outcome == Outcome::NewOneDamagedKept) {
            ASSERT_EQ(aside.size(), 1u);
            // The copy is compared with the raw text, including its white space and line breaks,
            // not with a trimmed form.
            EXPECT_EQ(aside[0], c.text) << "the damaged text is kept as it was";
        } else {
            EXPECT_TRUE(aside.empty());
        }
    }
}

TEST_F(DeviceIdTest, AnUnreadableFileIsLeftAsItIs) {
    // Removing the permissions does not stop root from reading, so the case could not be produced.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
    const std::string id = "0123456789abcdef0123456789abcdef";
    { std::ofstream(file()) << id << "\n"; }
    fs::permissions(file(), fs::perms::none);
    const std::string got = idOfAFreshRun(dir.path());
    // Access is given back before the check; readFile would otherwise return an empty string and
    // the comparison would fail whatever DeviceId had done.
    fs::permissions(file(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(DeviceId::IsWellFormed(got));
    EXPECT_EQ(readFile(file()), id + "\n");
}

TEST_F(DeviceIdTest, UnwritableDirectoryStillGivesOneIdentifierForTheRun) {
    const fs::path missing = dir.path() / "no-such-dir";
    DeviceId::SetDataDir(missing);
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    // Nothing could be written, so the second call can only agree if the identifier is held in
    // memory for the run.
    EXPECT_EQ(DeviceId::Get(), id);
    EXPECT_FALSE(fs::exists(missing));
}

TEST(DeviceIdProgramTest, TheProgramKeepsItInItsDataDirectory) {
    // Both addresses are on the loopback interface, so the requests made at start-up stay on this
    // machine.
    testing_support::TestApp app([](ProgramOptions& o) { o.server = o.geo = "http://127.0.0.1:9"; });
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    EXPECT_EQ(readFile(app.dataDir() / DeviceId::FileName), id + "\n");
}

}  // namespace
