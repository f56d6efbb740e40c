#pragma once
// The simulated advert networks as a game's test stage runs them: every
// load fills at once (or, with `off`, every load fails). The settings as
// they were come back when this goes, so declare it before the TestApp it
// serves: members go in reverse order, the program first.
#include "shell/core/app_settings.h"

namespace testing_support {

class QuickAdverts {
public:
    QuickAdverts() : saved_(AppSettings::current()) {
        AppSettings::current().adsFillRate = 1;
        AppSettings::current().adsLoadDelay = 0;
    }
    explicit QuickAdverts(bool off) : QuickAdverts() { AppSettings::current().adsOff = off; }
    ~QuickAdverts() { AppSettings::current() = saved_; }
    QuickAdverts(const QuickAdverts&) = delete;
    QuickAdverts& operator=(const QuickAdverts&) = delete;

private:
    AppSettings saved_;
};

}  // namespace testing_support
