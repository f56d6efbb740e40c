// The device's identifier: made once, kept in the data directory, the same on
// every later run, and replaced when its file is damaged.
#include "platform/device_id.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using platform::DeviceId;
using testing_support::TempDir;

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
    ~DeviceIdTest() override { DeviceId::SetDataDir({}); }
    fs::path file() const { return dir.path() / DeviceId::FileName; }
    TempDir dir;
};

TEST_F(DeviceIdTest, MadeOnceAndKeptForLaterRuns) {
    const std::string first = idOfAFreshRun(dir.path());
    EXPECT_TRUE(DeviceId::IsWellFormed(first)) << first;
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
    EXPECT_NE(DeviceId::Make(), DeviceId::Make());
}

TEST_F(DeviceIdTest, AStoredIdentifierIsReadAsItStands) {
    std::ofstream(file()) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(idOfAFreshRun(dir.path()), "0123456789abcdef0123456789abcdef");
}

TEST_F(DeviceIdTest, DamagedOrEmptyFileIsReplaced) {
    for (const char* damaged : {"", "\n", "not an id", "0123456789abcdef0123456789abcde",
                                "0123456789ABCDEF0123456789ABCDEF", "0123456789abcdef0123456789abcdef0",
                                "0123456789abcdef\n0123456789abcdef"}) {
        { std::ofstream(file(), std::ios::trunc) << damaged; }
        const std::string id = idOfAFreshRun(dir.path());
        EXPECT_TRUE(DeviceId::IsWellFormed(id)) << "after \"" << damaged << "\": " << id;
        EXPECT_EQ(readFile(file()), id + "\n") << damaged;
        EXPECT_EQ(idOfAFreshRun(dir.path()), id) << damaged;
    }
}

TEST_F(DeviceIdTest, UnwritableDirectoryStillGivesOneIdentifierForTheRun) {
    const fs::path missing = dir.path() / "no-such-dir";
    DeviceId::SetDataDir(missing);
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    EXPECT_EQ(DeviceId::Get(), id);
    EXPECT_FALSE(fs::exists(missing));
}

TEST(DeviceIdProgramTest, TheProgramKeepsItInItsDataDirectory) {
    testing_support::TestApp app([](ProgramOptions& o) { o.server = o.geo = "http://127.0.0.1:9"; });
    const std::string id = DeviceId::Get();
    EXPECT_TRUE(DeviceId::IsWellFormed(id));
    EXPECT_EQ(readFile(app.dataDir() / DeviceId::FileName), id + "\n");
}

}  // namespace
