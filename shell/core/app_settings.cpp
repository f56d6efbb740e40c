/*
 * Builds the shared settings on the first call to current(), which reads their environment-backed
 * defaults then.
 */
#include "shell/core/app_settings.h"

#include <cstdlib>

AppSettings& AppSettings::current() {
    static AppSettings settings;
    return settings;
}

std::string AppSettings::EnvironmentOr(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}
