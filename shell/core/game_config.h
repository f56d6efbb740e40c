#pragma once
// The app's fixed configuration. The web server's host is a setting
// (the --server flag); the paths below are joined to it.
#include <chrono>
#include <cstdint>
#include <string>

enum class ChnlType : std::int32_t {
    TapTap = 10001,
    HYKB = 10002,
    Google = 10007,
    Apple = 20001,
};

struct GameConfig {
    static constexpr int GameID = 20003;
    static constexpr int PlatID = 1;
    static constexpr int ChnlID = static_cast<int>(ChnlType::HYKB);
    static constexpr int vrfVersion = 2;
    // 黑白迭代's number of levels.
    static constexpr int maxLeve = 100;

    // 2020-06-11 00:00 local time, parsed once from "20200611" ("yyyyMMdd").
    static const std::chrono::system_clock::time_point tsTime;

    static constexpr const char* InfoPath = "/kvrt/info.txt";
    static constexpr const char* SavePath = "/kvrt/save.php";
    static constexpr const char* RankPath = "/kvrt/rank.php";
    static constexpr const char* RanksPath = "/kvrt/ranks.php";
    static constexpr const char* LoginPath = "/login.php";
    static constexpr const char* DebugPath = "/debug.php";

    // The web server, "http://host:port" without a trailing slash.
    static const std::string& Server();
    static void SetServer(std::string url);

    static std::string InfoUrl() { return Server() + InfoPath; }
    static std::string SaveUrl() { return Server() + SavePath; }
    static std::string RankUrl() { return Server() + RankPath; }
    static std::string RanksUrl() { return Server() + RanksPath; }
    static std::string LoginUrl() { return Server() + LoginPath; }
    static std::string DebugUrl() { return Server() + DebugPath; }

    // Teen mode. The static values below are the first ones; the overlay's
    // start-up (CallFCM::InitData) sets those in force before any panel
    // exists. The operations are defined with the teen mode (teen/).
    enum class CodeType : std::int32_t {
        退出 = 1000,            // quit the app
        关闭青少年模式 = 1001,  // teen mode switched off
        开启青少年模式 = 1002,  // teen mode switched on
    };
    static inline std::int32_t todayOnlineTime = 60;     // seconds allowed today
    static inline std::int32_t onLineTime = 60;          // seconds allowed Monday to Friday
    static inline std::int32_t holidayOnLineTime = 160;  // seconds allowed on Saturday and Sunday
    static inline std::int32_t nightStarTime = 22;       // hour the night block starts
    static inline std::int32_t endMorning = 8;           // hour it ends
    static inline float xcTime = 5.0f;                   // seconds the remaining-time notice stays
    static inline std::string tsTxt;                     // the password-reset help text

    static void StarQSN();
    static void StopQSN();
    // True for the guardian password or the support's service code.
    static bool IsPasword(const std::string& nPassWord);
    // Seconds as hours with two decimals: 5400 -> "1.50小时".
    static std::string TimeConversion(int nTime);
};

// Parses a local date in the pattern "yyyyMMdd"; the epoch when malformed.
std::chrono::system_clock::time_point ParseLocalDate(const std::string& yyyymmdd);
