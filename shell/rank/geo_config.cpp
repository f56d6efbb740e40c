#include "shell/rank/geo_config.h"

#include <cstdlib>

namespace {
std::string& serverUrl() {
    static std::string url = "http://127.0.0.1:18080";
    return url;
}
}  // namespace

const std::string& GeoConfig::Server() { return serverUrl(); }

void GeoConfig::SetServer(std::string url) {
    while (!url.empty() && url.back() == '/') url.pop_back();
    serverUrl() = std::move(url);
}

std::string GeoConfig::AppKey() {
    const char* key = std::getenv("PUZZLES_GEO_KEY");
    return key && *key ? std::string(key) : std::string(DefaultAppKey);
}
