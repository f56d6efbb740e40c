/*
 * Turns a text and an image path into one share intent, starts the share sheet with it and reports
 * by outcome: nothing when the sheet is shown, a toast when the text was copied, a log warning
 * when the start failed.
 */
#include "games/slidebox/social/share_ctrl.h"

#include "engine/core/log.h"
#include "platform/share/share_sheet.h"
#include "shell/feedback/not_panel_anima.h"

namespace slidebox {

void ShareCtrl::ShareImageWithText(const std::string& text, const std::string& /*url*/) {
    Share(text, pathImg, "", "");
}

void ShareCtrl::Share(const std::string& shareText, const std::string& imagePath, const std::string& /*url*/,
                      const std::string& subject) {
    platform::ShareIntent intent;
    intent.extraStream = std::string("file://").append(imagePath);
    intent.extraText = shareText;
    intent.chooserTitle = subject;
    switch (platform::ShareSheet::Start(intent)) {
    case platform::ShareOutcome::Shown: break;
    case platform::ShareOutcome::Copied:
        NotPanelAnima::Show(kCopiedToast);
        break;
    case platform::ShareOutcome::Failed: engine::log().warn("ShareCtrl: the share could not be started"); break;
    }
}

}  // namespace slidebox
