#pragma once
// ShareCtrl: hands a text and an image to the platform's share sheet. Where
// the platform has no sheet (the desktop) the text lands on the clipboard and
// a toast tells the player.
#include <string>

namespace slidebox {

class ShareCtrl {
public:
    // The image shared with the text; nothing sets it, so shares carry text only.
    static inline std::string pathImg;

    static inline const std::string kCopiedToast = "分享内容已复制到剪贴板";

    // Shares `text` with pathImg, no address and an empty subject (`url` is not used).
    static void ShareImageWithText(const std::string& text, const std::string& url);
    static void Share(const std::string& shareText, const std::string& imagePath, const std::string& url,
                      const std::string& subject);
};

}  // namespace slidebox
