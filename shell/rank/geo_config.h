#pragma once
// Where the IP-geolocation service is and the access key it wants. The host
// is a setting (the --geo flag); the key comes from the environment variable
// PUZZLES_GEO_KEY, else the key of the local stand-in. The key is never
// written to the log.
#include <string>

struct GeoConfig {
    static constexpr const char* LocationPath = "/location/ip";
    static constexpr const char* DefaultAppKey = "puzzles-local";

    // "http://host:port" without a trailing slash.
    static const std::string& Server();
    static void SetServer(std::string url);

    // PUZZLES_GEO_KEY when it is set and not empty, else DefaultAppKey.
    static std::string AppKey();
};
