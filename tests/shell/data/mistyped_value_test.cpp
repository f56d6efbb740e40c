// A stored value of the wrong type ("MaxLeve6": "42" or 42.7, written by hand
// or by another program) is kept: the game reads the default, the log says
// so once, other writes leave it as it is, and only a real write of that key
// replaces it.
#include "shell/data/data_save.h"
#include "tests/engine/store/store_test_support.h"
#include "tests/shell/data/progress_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

class MistypedValueTest : public progress_testing::ProgressStage {
protected:
    // What the file holds for MaxLeve6, as its text.
    std::string storedText() {
        store().sync();
        std::ifstream in(file());
        std::string line;
        while (std::getline(in, line))
            if (line.find("\"MaxLeve6\"") != std::string::npos) return line.substr(line.find(':') + 2);
        return "(missing)";
    }
};

TEST_F(MistypedValueTest, IsKeptUntilTheGameWritesTheKey) {
    struct Case {
        const char* json;     // as written in the file
        const char* kept;     // as the file keeps it
    };
    for (const Case c : {Case{"\"42\"", "\"42\""}, Case{"42.7", "42.7"}}) {
        SCOPED_TRACE(c.json);
        {
            std::ofstream(file(), std::ios::trunc) << "{\"MaxLeve6\": " << c.json << ", \"Sound\": 1}";
        }
        store() = engine::SettingsStore(file());  // as the next start reads it

        testing_support::LogCapture log;
        EXPECT_EQ(DataSave::GetMaxLeve("6"), 1);  // the default
        EXPECT_EQ(DataSave::GetMaxLeve("6"), 1);
        const auto warnings = log.at(spdlog::level::warn);
        EXPECT_EQ(std::count_if(warnings.begin(), warnings.end(),
                                [](const std::string& w) { return w.find("\"MaxLeve6\"") != std::string::npos; }),
                  1)
            << "logged once";
        // Reading, and writing other keys, leave it in place.
        store().setInt("Sound", 0);
        store().flush();
        EXPECT_EQ(storedText(), std::string(c.kept) + ",");
        // A real record replaces it.
        DataSave::SetMaxLeve("6", 3);
        EXPECT_EQ(storedText(), "3,");
        EXPECT_EQ(DataSave::GetMaxLeve("6"), 3);
    }
}

}  // namespace
