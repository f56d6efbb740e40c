/*
 * Keeps one geolocation server address for the whole process, and asks AppSettings for the access
 * key on each call.
 */
#include "shell/rank/geo_config.h"

#include "shell/core/app_settings.h"
#include "shell/core/server_url.h"

namespace {
ServerUrl& geoServer() {
    // Built on first use, so it is ready whenever it is first asked for.
    static ServerUrl url;
    return url;
}
}  // namespace

const std::string& GeoConfig::Server() { return geoServer().get(); }
void GeoConfig::SetServer(std::string url) { geoServer().set(std::move(url)); }

std::string GeoConfig::AppKey() {
    return AppSettings::EnvironmentOr("PUZZLES_GEO_KEY", DefaultAppKey);
}
