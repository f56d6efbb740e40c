/*
 * Passes a share intent to the installed handler or, while none is set, puts its text on the SDL
 * clipboard. Start chooses anew on each call, so SetHandler takes effect from the next share.
 */
#include "platform/share/share_sheet.h"

#include "engine/core/log.h"

#include <SDL.h>

namespace platform {

namespace {
ShareSheet::Handler& shareHandler() {
    static ShareSheet::Handler handler;
    return handler;
}
}  // namespace

ShareOutcome ShareSheet::Start(const ShareIntent& intent) {
    // An empty std::function tests false, which selects the clipboard.
    if (const auto& handler = shareHandler()) return handler(intent);
    return CopyToClipboard(intent);
}

void ShareSheet::SetHandler(Handler handler) { shareHandler() = std::move(handler); }

ShareOutcome ShareSheet::CopyToClipboard(const ShareIntent& intent) {
    // The clipboard needs the video subsystem (a window); headless runs have none.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        engine::log().warn("ShareSheet: no window, so no clipboard; the share text is dropped");
        return ShareOutcome::Failed;
    }
    // Only the text is copied; the image address and chooser title are left out.
    if (SDL_SetClipboardText(intent.extraText.c_str()) != 0) {
        engine::log().warn("ShareSheet: the clipboard refused the share text: {}", SDL_GetError());
        return ShareOutcome::Failed;
    }
    return ShareOutcome::Copied;
}

}  // namespace platform
