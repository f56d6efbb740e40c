// The platform predicates: their meaning for every kind of build, and the
// answers of the build at hand.
#include "shell/platform/platform_tool.h"

#include <gtest/gtest.h>

namespace {

// Compares the seven flags one by one. The table test below sees a wrong answer only through this
// operator, so a flag left out here would go unchecked.
bool operator==(const PlatformPredicates& a, const PlatformPredicates& b) {
    return a.IsEditor == b.IsEditor && a.IsAndroid == b.IsAndroid && a.IsAndroidNoE == b.IsAndroidNoE &&
           a.IsIOS == b.IsIOS && a.IsIOSNoE == b.IsIOSNoE && a.IsPC == b.IsPC && a.IsPCNoE == b.IsPCNoE;
}

TEST(PlatformToolTest, EachBuildAnswersForItsPlatformWithAndWithoutTheEditor) {
    struct Case {
        BuildPlatform build;
        PlatformPredicates expected;  // Editor, Android, AndroidNoE, IOS, IOSNoE, PC, PCNoE
    };
    // An editor build keeps its platform flag but loses the NoE one: Android with the editor gives
    // IsAndroid true and IsAndroidNoE false.
    const Case cases[] = {
        {{BuildTarget::Android, false}, {false, true, true, false, false, false, false}},
        {{BuildTarget::Android, true}, {true, true, false, false, false, false, false}},
        {{BuildTarget::IOS, false}, {false, false, false, true, true, false, false}},
        {{BuildTarget::IOS, true}, {true, false, false, true, false, false, false}},
        {{BuildTarget::PC, false}, {false, false, false, false, false, true, true}},
        {{BuildTarget::PC, true}, {true, false, false, false, false, true, false}},
    };
    for (const auto& c : cases) {
        // Numbers the failing row as target * 2 + editor, so the two builds of one target get
        // neighbouring numbers and no two rows share one.
        SCOPED_TRACE(static_cast<int>(c.build.target) * 2 + c.build.editor);
        // The comparison is written out because argument-dependent lookup from inside gtest's
        // templates does not reach an operator in an unnamed namespace.
        EXPECT_TRUE(PredicatesFor(c.build) == c.expected);
    }
}

// The default build is the Android channel build.
TEST(PlatformToolTest, TheAndroidBuildAnswersAsAnAndroidDevice) {
    // GTEST_SKIP returns from the test body, so other builds report a skip instead of failing the
    // checks below.
    if (!(kBuildPlatform.target == BuildTarget::Android && !kBuildPlatform.editor))
        GTEST_SKIP() << "not the Android device build";
    EXPECT_FALSE(PlatformTool::IsEditor);
    EXPECT_TRUE(PlatformTool::IsAndroid);
    EXPECT_TRUE(PlatformTool::IsAndroidNoE);
    EXPECT_FALSE(PlatformTool::IsIOS);
    EXPECT_FALSE(PlatformTool::IsIOSNoE);
    EXPECT_FALSE(PlatformTool::IsPC);
    EXPECT_FALSE(PlatformTool::IsPCNoE);
}

}  // namespace
