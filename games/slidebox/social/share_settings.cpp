/*
 * Assembles the share message from the configured texts and the level, and picks the store address
 * by platform.
 */
#include "games/slidebox/social/share_settings.h"

#include "shell/platform/platform_tool.h"

namespace slidebox {

std::string ShareSettings::GetMessage(int level) const {
    // The copy gives the append chain its own string to grow, so the stored text stays unchanged.
    return std::string(settings_.reachLevel)
        .append(" ")
        .append(std::to_string(level))
        .append(" ")
        .append(settings_.gameName)
        .append(" ")
        .append(settings_.hashTagGame)
        .append(" \n")
        .append(settings_.question);
}

const std::string& ShareSettings::UrlAdjust() const {
    return PlatformTool::IsIOS ? settings_.urlIOS : settings_.urlAndroid;
}

}  // namespace slidebox
