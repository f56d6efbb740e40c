// The advert settings read from the environment: good values are taken, bad
// ones are logged and change nothing.
#include "ads/ads_builders.h"
#include "shell/core/app_settings.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Feeds ReadAdsEnvironment one variable at a time on a new AppSettings, then compares all three
// advert settings and whether a warning naming the variable was logged. Rows with a rejected value
// expect 1.0, 1.0 and false, the same values the other rows expect for the settings they do not
// touch, so a bad value must leave everything as it was.
struct EnvCase {
    const char* variable;
    const char* value;
    double fill, delay;
    bool off;
    bool warned;
};

TEST(AdsEnvironmentTest, GoodValuesAreTakenAndBadOnesLoggedAndIgnored) {
    const EnvCase cases[] = {
        {"PUZZLES_ADS_FILL", "0.25", 0.25, 1.0, false, false},
        {"PUZZLES_ADS_FILL", "1.5", 1.0, 1.0, false, true},
        {"PUZZLES_ADS_FILL", "half", 1.0, 1.0, false, true},
        {"PUZZLES_ADS_DELAY", "0", 1.0, 0.0, false, false},
        {"PUZZLES_ADS_DELAY", "-2", 1.0, 1.0, false, true},
        {"PUZZLES_ADS_DELAY", "3s", 1.0, 1.0, false, true},
        {"PUZZLES_ADS_OFF", "1", 1.0, 1.0, true, false},
        {"PUZZLES_ADS_OFF", "Yes", 1.0, 1.0, true, false},
        {"PUZZLES_ADS_OFF", "maybe", 1.0, 1.0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.variable).append("=").append(c.value));
        testing_support::LogCapture log;
        AppSettings settings;
        setenv(c.variable, c.value, 1);
        ReadAdsEnvironment(settings);
        // Removed before the checks, because the process environment lasts beyond this pass and
        // the next row must see only its own variable.
        unsetenv(c.variable);
        EXPECT_DOUBLE_EQ(settings.adsFillRate, c.fill);
        EXPECT_DOUBLE_EQ(settings.adsLoadDelay, c.delay);
        EXPECT_EQ(settings.adsOff, c.off);
        EXPECT_EQ(log.anyAt(spdlog::level::warn, c.variable), c.warned);
    }
}

}  // namespace
