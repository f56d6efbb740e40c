#pragma once
// Settings the program is started with (flags, environment), read by the
// scene builders. Nothing here is stored on the device.
#include <string>

struct AppSettings {
    // The analytics service's application key (24 hexadecimal characters).
    // Overridden by the environment variable PUZZLES_ANALYTICS_KEY.
    std::string analyticsKey = "5f0c3a9e8b7d6c5a4f3e2d1c";

    static AppSettings& current();
};
