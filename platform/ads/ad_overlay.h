#pragma once
// AdOverlay: what a simulated network puts on screen. It lives on its own
// canvas, created when the advert is shown, drawn above every scene (a high
// sort order), kept across scene loads and destroyed when the advert closes.
//   interstitial: a full-screen house advert for a puzzle of this collection;
//                 its close button works after kInterstitialLockSeconds
//   rewarded:     a full-screen video with a kRewardSeconds countdown; when it
//                 runs out the video has played to its end; closing before
//                 that earns nothing
//   video:        the same video shown where no reward follows (an advert
//                 between levels): it promises nothing, says it is an
//                 advert, and its close button works after kRewardSeconds
//   banner:       a strip at the bottom with a dislike button
// The advert's button (the banner's strip) opens the advertised game's page
// in the browser; when there is none, the overlay says so in its notice line.
// A scripted outcome is acted out on the overlay's first frame instead of
// waiting for the player. A full-screen overlay holds the keys while it is
// up; Escape works as its close button.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "platform/ads/ad_simulation.h"

#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class AdOverlayKind { Interstitial, Rewarded, Video, Banner };

// What the overlay tells its network; each is called at most once, and
// `closed` last (with whether the video played to its end).
struct AdOverlayHooks {
    std::function<void()> shown;
    std::function<void()> clicked;
    std::function<void()> completed;
    std::function<void()> videoError;
    std::function<void(bool completed)> closed;
};

class AdOverlay : public engine::Component {
public:
    static constexpr float kInterstitialLockSeconds = 2;
    static constexpr float kRewardSeconds = 5;
    static constexpr int kFullScreenSortOrder = 800;  // above the scenes and the app overlay, below the teen-mode lock
    static constexpr int kBannerSortOrder = 700;

    std::string typeName() const override { return "AdOverlay"; }

    AdOverlayKind kind = AdOverlayKind::Interstitial;
    AdOverlayHooks hooks;
    std::optional<ShowOutcome> scripted;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Text> closeLabel;
    engine::Ref<engine::Text> notice;  // says when the page cannot be opened
    std::string page;                  // the advertised game's page

    // The player's close (or dislike, for a banner).
    void Close();
    void Click();
    // Removed by its network: no hook is called.
    void Dismiss();
    bool completedVideo() const { return completed_; }
    float elapsed() const { return elapsed_; }

protected:
    void start() override;
    void update() override;

    // Seconds the close button stays locked after the advert opens.
    float lockSeconds() const;

private:
    void refresh();
    void complete();
    void actOut(ShowOutcome outcome);

    float elapsed_ = 0;
    bool completed_ = false;
    bool clicked_ = false;
    bool done_ = false;
};

// Opens an overlay of `kind` for `ad`; `network` names the advertising
// network in the overlay's corner.
AdOverlay& OpenAdOverlay(engine::World& world, AdOverlayKind kind, const HouseAd& ad, const std::string& network,
                         AdOverlayHooks hooks, std::optional<ShowOutcome> scripted = std::nullopt);

}  // namespace platform
