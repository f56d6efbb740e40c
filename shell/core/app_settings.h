#pragma once
// Settings the program is started with (flags, environment), read by the
// scene builders. Nothing here is stored on the device.
#include <string>

struct AppSettings {
    // The analytics service's application key (24 hexadecimal characters).
    // Overridden by the environment variable PUZZLES_ANALYTICS_KEY.
    std::string analyticsKey = "5f0c3a9e8b7d6c5a4f3e2d1c";

    // The simulated advertising networks: the share of loads that fill
    // (PUZZLES_ADS_FILL, 0..1), seconds from a load to its result
    // (PUZZLES_ADS_DELAY) and the switch that turns every advert off
    // (PUZZLES_ADS_OFF=1).
    double adsFillRate = 1.0;
    double adsLoadDelay = 1.0;
    bool adsOff = false;
    // The advertising networks' account settings: the ByteDance app id and
    // slot code ids, the AdMob ad-unit ids (the rewarded one serves the
    // native banner too).
    std::string bdcsjAppId = "5098215";
    std::string bdcsjBannerCodeId = "945330127";
    std::string bdcsjFullScreenCodeId = "945330135";
    std::string bdcsjRewardCodeId = "945330142";
    std::string admobBannerId = "ca-app-pub-7136485129830455/4829163057";
    std::string admobInterstitialId = "ca-app-pub-7136485129830455/6051829374";
    std::string admobRewardedId = "ca-app-pub-7136485129830455/2718493560";

    // Teen mode: the support's four-digit service code that releases a locked
    // device (PUZZLES_FCM_SERVICE_CODE; none unless configured, never logged),
    // and the support address named in the password-reset help
    // (PUZZLES_SUPPORT_EMAIL).
    std::string fcmServiceCode = EnvironmentOr("PUZZLES_FCM_SERVICE_CODE", "");
    std::string supportEmail = EnvironmentOr("PUZZLES_SUPPORT_EMAIL", "kefu@luoji-miti.example");

    static AppSettings& current();

    // The environment variable's value when it is set and not empty, else `fallback`.
    static std::string EnvironmentOr(const char* name, const char* fallback);
};
