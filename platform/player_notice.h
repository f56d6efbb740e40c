#pragma once
// PlayerNotice: how a platform stand-in tells the player that something the
// phone would do cannot be done here (no browser to open a page, no game
// centre). The app points it at its toast once the toast exists; until then,
// and in programs without one, the notice goes to the log.
#include <functional>
#include <string>

namespace platform {

class PlayerNotice {
public:
    using Handler = std::function<void(const std::string& text)>;

    // Replaces the receiver; an empty handler sends notices to the log again.
    static void SetHandler(Handler handler);
    // Shows `text` to the player (main thread only).
    static void Tell(const std::string& text);
};

}  // namespace platform
