/*
 * Keeps one process-wide receiver for player notices, with the log as fallback.
 */
#include "platform/player_notice.h"

#include "engine/core/log.h"

namespace platform {

namespace {
PlayerNotice::Handler& noticeHandler() {
    // Built on first call, so it is ready even during static initialisation elsewhere.
    static PlayerNotice::Handler h;
    return h;
}
}  // namespace

void PlayerNotice::SetHandler(Handler h) { noticeHandler() = std::move(h); }

void PlayerNotice::Tell(const std::string& text) {
    if (const Handler& h = noticeHandler()) h(text);
    else engine::log().warn("notice for the player (no toast to show it): {}", text);
}

}  // namespace platform
