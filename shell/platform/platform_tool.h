#pragma once
// PlatformTool: which platform the app was built for. The answers are fixed
// when the app is built (the build option PUZZLES_PLATFORM defines exactly
// one PUZZLES_PLATFORM_ANDROID / _IOS / _PC, and PUZZLES_PLATFORM_EDITOR for
// an editor build); nothing is looked up at run time.

enum class BuildTarget { Android, IOS, PC };

// A build: the platform it targets and whether it runs inside the editor.
struct BuildPlatform {
    BuildTarget target;
    bool editor;
};

// The predicates' answers for one build.
struct PlatformPredicates {
    bool IsEditor;
    bool IsAndroid;
    bool IsAndroidNoE;
    bool IsIOS;
    bool IsIOSNoE;
    bool IsPC;
    bool IsPCNoE;
};

constexpr PlatformPredicates PredicatesFor(BuildPlatform build) {
    bool android = build.target == BuildTarget::Android;
    bool ios = build.target == BuildTarget::IOS;
    bool pc = build.target == BuildTarget::PC;
    return {build.editor, android, android && !build.editor, ios, ios && !build.editor, pc, pc && !build.editor};
}

#if defined(PUZZLES_PLATFORM_ANDROID) + defined(PUZZLES_PLATFORM_IOS) + defined(PUZZLES_PLATFORM_PC) != 1
#error "exactly one of PUZZLES_PLATFORM_ANDROID, PUZZLES_PLATFORM_IOS, PUZZLES_PLATFORM_PC must be defined"
#endif

inline constexpr BuildPlatform kBuildPlatform{
#if defined(PUZZLES_PLATFORM_ANDROID)
    BuildTarget::Android,
#elif defined(PUZZLES_PLATFORM_IOS)
    BuildTarget::IOS,
#else
    BuildTarget::PC,
#endif
#if defined(PUZZLES_PLATFORM_EDITOR)
    true,
#else
    false,
#endif
};

class PlatformTool {
public:
    static constexpr bool IsEditor = PredicatesFor(kBuildPlatform).IsEditor;
    static constexpr bool IsAndroid = PredicatesFor(kBuildPlatform).IsAndroid;
    static constexpr bool IsAndroidNoE = PredicatesFor(kBuildPlatform).IsAndroidNoE;
    static constexpr bool IsIOS = PredicatesFor(kBuildPlatform).IsIOS;
    static constexpr bool IsIOSNoE = PredicatesFor(kBuildPlatform).IsIOSNoE;
    static constexpr bool IsPC = PredicatesFor(kBuildPlatform).IsPC;
    static constexpr bool IsPCNoE = PredicatesFor(kBuildPlatform).IsPCNoE;
};
