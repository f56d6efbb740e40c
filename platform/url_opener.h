#pragma once
// UrlOpener: opens a web page in the system's browser (on the desktop,
// `xdg-open URL`, started directly with the URL as its one argument; no
// shell ever sees it). Only http and https addresses without spaces or
// control characters are opened: the address comes from a downloaded file,
// and any other scheme (file:, a custom handler) could start a local program.
//
// The opener is replaceable so that tests record the address instead of
// starting a browser. An address that cannot be opened is also told to the
// player (PlayerNotice), not only logged: a tap that opens nothing must say so.
#include <functional>
#include <string>

namespace platform {

class UrlOpener {
public:
    // Gets an address that passed the check; returns whether it was opened.
    using Handler = std::function<bool(const std::string& url)>;

    // The player's notices when a page cannot be opened.
    static constexpr const char* kRefusedText = "无法打开这个链接";
    static constexpr const char* kNoBrowserText = "没有可用的浏览器，无法打开网页";

    // Opens `url`; false (logged, and told to the player) when it is refused
    // or cannot be started.
    static bool Open(const std::string& url);
    // The same without telling the player, for a caller that says it itself
    // (an advert, drawn over the toast).
    static bool TryOpen(const std::string& url);

    // Replaces the system browser; an empty handler restores it.
    static void SetHandler(Handler handler);

    // An absolute http:// or https:// address with a host and no spaces,
    // control characters or non-ASCII bytes.
    static bool IsOpenable(const std::string& url);

    // The desktop opener itself: spawns `program url` (found on PATH) and
    // reaps it in the background; false when it cannot be started.
    static bool Spawn(const std::string& program, const std::string& url);
};

}  // namespace platform
