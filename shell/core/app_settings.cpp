#include "shell/core/app_settings.h"

AppSettings& AppSettings::current() {
    static AppSettings settings;
    return settings;
}
