#pragma once
// MenuEvents: the one button component of the game's screens. Every press
// becomes a process-wide event; the screen state that is showing subscribes
// to the events it handles when it starts and lets go of them when it stops,
// so the events outlive the scene but no handler outlives its screen.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/signal.h"
#include "shell/play/hub_exit.h"

#include <functional>
#include <string>

namespace slidebox {

class MenuEvents : public engine::Component {
public:
    std::string typeName() const override { return "MenuEvents"; }

    static inline engine::di::Signal<> OnBtnHome;
    static inline engine::di::Signal<> OnBtnRestart;
    static inline engine::di::Signal<> OnBtnSound;
    static inline engine::di::Signal<> OnBtnTransparentMaker;
    static inline engine::di::Signal<> OnBtnStepBack;
    static inline engine::di::Signal<> OnBtnNextLevel;
    static inline engine::di::Signal<> OnBtnSelectLevel;
    static inline engine::di::Signal<std::string> OnBtnLevelLoad;
    static inline engine::di::Signal<> OnBtnRateYes;
    static inline engine::di::Signal<> OnBtnRateLater;
    static inline engine::di::Signal<> OnBtnRateNo;
    static inline engine::di::Signal<> OnBtnRewVideo;
    static inline engine::di::Signal<> OnBtnShare;
    static inline engine::di::Signal<> OnBtnAchievs;
    static inline engine::di::Signal<> OnBtnLeaders;
    // Raised when the scene is left; one handler, which each level-complete
    // screen replaces with its own leaderboard submission.
    static inline std::function<void()> OnSavePH = [] {};

    void BtnHome() { OnBtnHome.Fire(); }
    void BtnRestart() { OnBtnRestart.Fire(); }
    void BtnSound() { OnBtnSound.Fire(); }
    void BtnTransparentMaker() { OnBtnTransparentMaker.Fire(); }
    void BtnStepBack() { OnBtnStepBack.Fire(); }
    void BtnNextLevel() { OnBtnNextLevel.Fire(); }
    void BtnSelectLevel() { OnBtnSelectLevel.Fire(); }
    void BtnLevelLoad(const std::string& text) { OnBtnLevelLoad.Fire(text); }
    // Tells the rating screen, which opens the store page, stops asking and
    // goes back to the level-complete screen.
    void BtnRateYes();
    // Back to the hub through the scene's HubExit, once however often it is
    // asked before the scene changes: the level list's hub button (Escape
    // reaches the same HubExit by itself).
    void BtnHub();

    engine::Ref<play::HubExit> hubExit;  // set by the scene
    void BtnRateLater() { OnBtnRateLater.Fire(); }
    void BtnRateNo() { OnBtnRateNo.Fire(); }
    void BtnRewVideo() { OnBtnRewVideo.Fire(); }
    void BtnShare() { OnBtnShare.Fire(); }
    void BtnAchievs() { OnBtnAchievs.Fire(); }
    void BtnLeaders() { OnBtnLeaders.Fire(); }

protected:
    void onDestroy() override;
};

}  // namespace slidebox
