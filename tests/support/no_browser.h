#pragma once
// NoBrowser: for its lifetime the URL opener starts a program that is not
// there, as on a desktop without xdg-open; the system's opener afterwards.
#include "platform/url_opener.h"

#include <string>

namespace testing_support {

struct NoBrowser {
    NoBrowser() {
        platform::UrlOpener::SetHandler(
            [](const std::string& url) { return platform::UrlOpener::Spawn("/nonexistent/xdg-open", url); });
    }
    ~NoBrowser() { platform::UrlOpener::SetHandler({}); }
    NoBrowser(const NoBrowser&) = delete;
    NoBrowser& operator=(const NoBrowser&) = delete;
};

}  // namespace testing_support
