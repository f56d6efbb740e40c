#pragma once
// ShareSettings: the texts of the share message and the store addresses the
// share points to.
#include "engine/di/signal.h"

#include <string>

namespace slidebox {

class ShareSettings : public engine::di::IInitializable {
public:
    struct Settings {
        std::string reachLevel;
        std::string gameName;
        std::string hashTagGame;
        std::string question;
        std::string urlAndroid;
        std::string urlIOS;
        std::string nameSharedTexture;
        std::string textureExtension;
    };

    explicit ShareSettings(const Settings& settings) : settings_(settings) {}

    void Initialize() override {}

    // "<reachLevel> <level> <gameName> <hashTagGame> \n<question>"
    std::string GetMessage(int level) const;
    // The iPhone store address on iOS builds, the Android one elsewhere.
    const std::string& UrlAdjust() const;

    const Settings& settings() const { return settings_; }

private:
    Settings settings_;
};

}  // namespace slidebox
