// A player's settings.json with one value that does not read (a NaN, a lone
// surrogate, a byte that is no UTF-8) and no previous generation: the program
// starts with the rest of the progress, not from nothing.
#include "shell/data/data_save.h"
#include "tests/support/log_capture.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(DamagedSettingsValue, TheProgramKeepsEveryOtherKey) {
    for (const char* damage : {"NaN", "\"\\ud800\"", "\"\xff\""}) {
        SCOPED_TRACE(damage);
        testing_support::TempDir data;
        std::ofstream(data.path() / "settings.json")
            << "{\n  \"BestScore_黑白迭代_3\": 42,\n  \"MaxLeve6\": 4,\n  \"volume\": " << damage << "\n}\n";
        testing_support::LogCapture log;
        testing_support::TestApp app([&](ProgramOptions& o) { o.dataDir = data.path(); });
        app.frames(1);
        EXPECT_EQ(DataSave::GetMaxLeve("6"), 4);
        EXPECT_EQ(DataSave::GetBestTime("黑白迭代", 3), 42);
        EXPECT_TRUE(log.contains("lost, as their values do not read: \"volume\""));
    }
}

}  // namespace
