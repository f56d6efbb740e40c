// An installed program reads the data folder beside its own bin/ folder; a
// program without one (the build tree) reads the tree's resources.
#include "app/install_layout.h"
#include "tests/support/scratch_dir.h"

#include <gtest/gtest.h>

#include <fstream>

namespace app_install_layout_test {

namespace fs = std::filesystem;
using testing_support::ScratchDir;

TEST(InstallLayout, PicksTheFolderBesideTheProgramOnlyWhenItIsThere) {
    ScratchDir dir;
    const fs::path tree = dir.path() / "source" / "resources";
    fs::create_directories(tree);
    // An installed layout: prefix/bin/puzzles and prefix/share/puzzles.
    fs::create_directories(dir.path() / "installed" / "bin");
    fs::create_directories(dir.path() / "installed" / "share" / "puzzles");
    // A build tree: build/app/puzzles, nothing beside it.
    fs::create_directories(dir.path() / "build" / "app");
    // share/puzzles is a file, not a folder.
    fs::create_directories(dir.path() / "odd" / "bin");
    fs::create_directories(dir.path() / "odd" / "share");
    std::ofstream(dir.path() / "odd" / "share" / "puzzles") << "not a folder";

    struct Case {
        const char* what;
        fs::path program;
        fs::path expected;
    };
    const Case cases[] = {
        {"installed", dir.path() / "installed" / "bin" / "puzzles", dir.path() / "installed" / "share" / "puzzles"},
        {"build tree", dir.path() / "build" / "app" / "puzzles", tree},
        {"a file in the way", dir.path() / "odd" / "bin" / "puzzles", tree},
        {"program unknown", fs::path(), tree},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DataFolderFor(c.program, "../share/puzzles", tree), c.expected) << c.what;
}

TEST(InstallLayout, TheRunningProgramIsFoundThroughProc) {
    const fs::path self = RunningProgramFile();
    ASSERT_FALSE(self.empty());
    EXPECT_TRUE(self.is_absolute());
    EXPECT_TRUE(fs::exists(self));
}

}  // namespace app_install_layout_test
