/*
 * Splits at the first dot and again at the next, so "2.10.3" gives {2, 10} while "2" gives
 * nothing.
 */
#include "shell/info/version_text.h"

#include "shell/data/coded_text.h"

std::optional<std::pair<int, int>> MajorMinor(std::string_view version) {
    std::size_t dot = version.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view rest = version.substr(dot + 1);
    auto major = coded_text::ParseInt(version.substr(0, dot));
    // Without a second dot, find returns npos and substr takes the whole rest.
    auto minor = coded_text::ParseInt(rest.substr(0, rest.find('.')));
    if (!major || !minor) return std::nullopt;
    return std::pair{*major, *minor};
}
