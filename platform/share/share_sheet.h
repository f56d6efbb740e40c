#pragma once
// ShareSheet: the phone's share sheet. A share is an Android "send" intent
// (a text, an image address, its type) wrapped in a chooser with a title.
// On the desktop there is no share sheet: the text goes to the clipboard and
// the caller is told so, so it can say it to the player.
//
// The sheet is replaceable so that tests record the intent instead.
#include <functional>
#include <string>

namespace platform {

// The intent as Android receives it.
struct ShareIntent {
    std::string intentClass = "android.content.Intent";
    std::string action = "android.intent.action.SEND";
    std::string extraStream;  // "file://" + image path
    std::string type = "image/png";
    std::string extraText;
    std::string chooserTitle;  // the chooser's subject
};

enum class ShareOutcome {
    Shown,   // a share sheet took the intent
    Copied,  // no share sheet here: the text is on the clipboard
    Failed,  // neither (logged)
};

class ShareSheet {
public:
    using Handler = std::function<ShareOutcome(const ShareIntent&)>;

    static ShareOutcome Start(const ShareIntent& intent);

    // Replaces the platform's sheet; an empty handler restores it.
    static void SetHandler(Handler handler);

    // The desktop stand-in: the intent's text onto the system clipboard.
    static ShareOutcome CopyToClipboard(const ShareIntent& intent);
};

}  // namespace platform
