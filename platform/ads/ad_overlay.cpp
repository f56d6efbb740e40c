/*
 * Builds an advert on its own canvas, runs its clock and reports what happens through the hooks
 * its network supplied. OpenAdOverlay creates the canvas, fills in the AdOverlay component and has
 * buildFullScreen or buildBanner lay out the nodes and store the widget refs in it. After that
 * start() announces the advert and plays a scripted outcome, while update() adds up elapsed_,
 * completes videos and redraws the countdown. Close and Dismiss both end the overlay and share
 * done_, so whichever takes effect first wins.
 */
#include "platform/ads/ad_overlay.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "platform/url_opener.h"

#include <cmath>

namespace platform {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;

// The networks' own look, not the app's: dark chrome, white type.
constexpr Color kChrome = Color::rgb(0x101218, 0.96f);
constexpr Color kTagColor = Color::rgb(0xF2C94C);
constexpr Color kType = Color::rgb(0xFFFFFF);
constexpr Color kTypeMuted = Color::rgb(0xB8BCC8);

GameObject& overlayNode(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject& o = parent.world().createObject(name, &parent);
    engine::placeRect(o, pos, size);
    return o;
}

// A radius of 0 leaves the image's shape as it was created, as the banner strip wants; a positive
// one rounds the corners.
engine::Image& overlayBox(GameObject& parent, const std::string& name, Vec2 pos, Vec2 size, Color color,
                          float radius) {
    auto& img = overlayNode(parent, name, pos, size).addComponent<engine::Image>();
    img.setColor(color);
    if (radius > 0) {
        img.shape.shape = engine::Shape::RoundedRect;
        img.shape.cornerRadius = radius;
    }
    return img;
}

engine::Text& overlayText(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                          Vec2 size, int fontSize, Color color, bool bold = false) {
    auto& t = overlayNode(parent, name, pos, size).addComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.setColor(color);
    t.bold = bold;
    // Half the asked size is the lower limit, so the card's title at 64 has a minimum of 32.
    t.minFontSize = fontSize / 2;
    return t;
}

engine::Button& overlayButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos,
                              Vec2 size, Color fill, Color ink, std::function<void()> onClick) {
    // Half the height as corner radius gives fully round ends: 48 for the play button, which is 96
    // high.
    auto& img = overlayBox(parent, name, pos, size, fill, size.y / 2);
    auto& btn = img.gameObject().addComponent<engine::Button>();
    btn.targetGraphic.reset(&img);
    btn.onClick.add(std::move(onClick));
    // buildFullScreen finds the close button's label by this child's name, so the two must change
    // together.
    overlayText(img.gameObject(), "Text", text, {0, 0}, size, 28, ink, true);
    return btn;
}

// The "广告" tag every advert carries, and the network's name beside it.
void overlayTag(GameObject& parent, Vec2 pos, const std::string& network) {
    auto& tag = overlayBox(parent, "Tag", pos, {84, 40}, kTagColor, 8);
    overlayText(tag.gameObject(), "Text", "广告", {0, 0}, {84, 40}, 24, Color::rgb(0x1B1C26), true);
    auto& name = overlayText(parent, "Network", network, {pos.x + 150, pos.y}, {200, 40}, 22, kTypeMuted);
    name.alignment = engine::HAlign::Left;
}

// Takes the first UTF-8 character, reading its length from the lead byte: 异 starts with 0xE5,
// which is below 0xF0, so three bytes are kept. Cutting after one byte would leave a broken
// character in the badge. The text has to start on a character boundary.
std::string firstCharacter(const std::string& text) {
    if (text.empty()) return text;
    auto lead = static_cast<unsigned char>(text[0]);
    std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, n);
}

// Lays out the three full-screen kinds alike; what differs between them is written by refresh().
// The notice and countdown texts start empty and are filled through the refs stored here.
void buildFullScreen(AdOverlay& overlay, const HouseAd& ad, const std::string& network) {
    GameObject& root = overlay.gameObject();
    root.addComponent<engine::Image>().setColor(kChrome);  // takes every tap meant for the scene below
    // The button callbacks hold this Ref and test it before use, so a tap arriving once the
    // overlay is gone does nothing.
    engine::Ref<AdOverlay> ref(overlay);
    overlayTag(root, {-300, 590}, network);

    auto& card = overlayBox(root, "Card", {0, 30}, {600, 780}, ad.color, 36);
    GameObject& c = card.gameObject();
    overlayText(c, "Kicker", "本合集推荐 · 自家谜题", {0, 330}, {540, 44}, 26, kType);
    auto& badge = overlayBox(c, "Badge", {0, 120}, {240, 240}, Color::rgb(0xFFFFFF, 0.22f), 120);
    badge.shape.shape = engine::Shape::Circle;
    overlayText(badge.gameObject(), "Glyph", firstCharacter(ad.title), {0, 0}, {240, 240}, 120, kType, true);
    overlayText(c, "Title", ad.title, {0, -70}, {540, 90}, 64, kType, true);
    overlayText(c, "Blurb", ad.blurb, {0, -150}, {540, 60}, 32, kType);
    overlayButton(c, "PlayBtn", "立即体验", {0, -280}, {320, 96}, kType, ad.color, [ref] {
        if (auto* o = ref.get()) o->Click();
    });
    overlay.notice.reset(&overlayText(c, "Notice", "", {0, -360}, {540, 44}, 24, kType));

    overlay.countdown.reset(&overlayText(root, "Countdown", "", {0, -480}, {640, 50}, 28, kTypeMuted));
    auto& close = overlayButton(root, "CloseBtn", "关闭", {280, 590}, {140, 64}, Color::rgb(0xFFFFFF, 0.18f),
                                kType, [ref] {
                                    if (auto* o = ref.get()) o->Close();
                                });
    overlay.closeButton.reset(&close);
    overlay.closeLabel.reset(close.gameObject().findChild("Text")->getComponent<engine::Text>());
}

// The whole strip is the advert's button, and the close button sits on it as a child. No
// countdown, closeLabel or notice is set here, so code using those refs must test them first.
void buildBanner(AdOverlay& overlay, const HouseAd& ad, const std::string& network) {
    GameObject& root = overlay.gameObject();
    engine::Ref<AdOverlay> ref(overlay);
    // The 60 is half the strip's height of 120, which rests the strip on the bottom edge at -640.
    auto& strip = overlayBox(root, "Strip", {0, -640 + 60}, {720, 120}, ad.color, 0);
    auto& tap = strip.gameObject().addComponent<engine::Button>();
    tap.targetGraphic.reset(&strip);
    tap.onClick.add([ref] {
        if (auto* o = ref.get()) o->Click();
    });
    GameObject& s = strip.gameObject();
    overlayTag(s, {-310, 30}, network);
    auto& title = overlayText(s, "Title", ad.title + " · " + ad.blurb, {-20, -18}, {560, 56}, 30, kType, true);
    title.alignment = engine::HAlign::Left;
    title.wrap = false;
    overlay.closeButton.reset(&overlayButton(s, "CloseBtn", "×", {316, 0}, {64, 64}, Color::rgb(0x000000, 0.25f),
                                             kType, [ref] {
                                                 if (auto* o = ref.get()) o->Close();
                                             }));
}

}  // namespace

AdOverlay& OpenAdOverlay(engine::World& world, AdOverlayKind kind, const HouseAd& ad, const std::string& network,
                         AdOverlayHooks hooks, std::optional<ShowOutcome> scripted) {
    bool banner = kind == AdOverlayKind::Banner;
    engine::World::Batch batch(world);
    engine::Canvas& canvas = engine::createCanvas(world, banner ? "AdBanner" : "AdOverlay",
                                                  banner ? AdOverlay::kBannerSortOrder
                                                         : AdOverlay::kFullScreenSortOrder);
    GameObject& root = canvas.gameObject();
    world.keepOnLoad(root);
    auto& overlay = root.addComponent<AdOverlay>();
    overlay.kind = kind;
    // Click needs the page long after this call, so it is copied out of `ad`. start() reads kind,
    // hooks and scripted, which must likewise be in place before it runs.
    overlay.page = ad.page;
    overlay.hooks = std::move(hooks);
    overlay.scripted = scripted;
    if (banner) buildBanner(overlay, ad, network);
    else buildFullScreen(overlay, ad, network);
    return overlay;
}

void AdOverlay::start() {
    // A full-screen advert takes the keys from the scene below: Escape is its
    // close button (refused while an interstitial is locked), not the game's.
    if (auto* events = world().system<engine::EventSystem>(); events && kind != AdOverlayKind::Banner)
        events->holdKeys(*this);
    // shown has to go out before a script can raise completed or closed. refresh() then fills the
    // texts that were built empty, and the script comes last because it ends in Close, which
    // destroys the object.
    if (hooks.shown) hooks.shown();
    refresh();
    if (scripted) actOut(*scripted);
}

// Raises the outcome's own hook first, if it has one, then ends through the same Close a player
// uses. A rewarded video scripted to close early therefore reports completed as false.
void AdOverlay::actOut(ShowOutcome outcome) {
    switch (outcome) {
    case ShowOutcome::WatchToEnd:
        if (kind == AdOverlayKind::Rewarded) complete();
        break;
    case ShowOutcome::VideoError:
        if (hooks.videoError) hooks.videoError();
        break;
    case ShowOutcome::CloseEarly:
    case ShowOutcome::Close: break;
    }
    // Close refuses while elapsed_ is below the lock, so the clock is moved forward, for an
    // interstitial from 0 to 2 seconds.
    elapsed_ = std::max(elapsed_, lockSeconds());  // a script does not wait for the close button
    Close();
}

// The order within a frame counts: the clock moves, a video that has reached kRewardSeconds
// completes, the texts follow, and Escape is read last. Escape pressed in the very frame that
// reaches 5 seconds thus still closes with completed true.
void AdOverlay::update() {
    if (done_) return;
    elapsed_ += world().time().deltaTime;
    const bool video = kind == AdOverlayKind::Rewarded || kind == AdOverlayKind::Video;
    if (video && !completed_ && elapsed_ >= kRewardSeconds) complete();
    refresh();
    if (auto* events = world().system<engine::EventSystem>(); events && kind != AdOverlayKind::Banner &&
                                                              events->keyPressedFor(*this, "Escape"))
        Close();
}

void AdOverlay::complete() {
    if (completed_) return;
    // Set before the hook runs, so a hook that leads back here cannot raise completed twice.
    completed_ = true;
    if (hooks.completed) hooks.completed();
}

// A rewarded video and a banner return 0, which lets Close through at once; leaving a rewarded
// video early costs the reward instead.
float AdOverlay::lockSeconds() const {
    switch (kind) {
    case AdOverlayKind::Interstitial: return kInterstitialLockSeconds;
    case AdOverlayKind::Video: return kRewardSeconds;
    case AdOverlayKind::Rewarded:
    case AdOverlayKind::Banner: break;
    }
    return 0;
}

void AdOverlay::refresh() {
    // Rounds up so that a running lock does not read 0: with 0.5 of 2 seconds gone, 1.5 are left
    // and the text says 2.
    auto whole = [](float seconds) { return std::to_string(static_cast<int>(std::ceil(std::max(0.0f, seconds)))); };
    const float left = lockSeconds() - elapsed_;
    // Matches the test in Close, so the button becomes usable at the moment Close starts to
    // accept.
    const bool locked = left > 0;
    auto lockCloseButton = [&] {
        if (auto* b = closeButton.get()) b->setInteractable(!locked);
        if (auto* l = closeLabel.get()) l->text = locked ? whole(left) : "关闭";
    };
    switch (kind) {
    case AdOverlayKind::Interstitial:
        lockCloseButton();
        if (auto* t = countdown.get()) t->text = locked ? whole(left) + " 秒后可关闭" : "";
        break;
    case AdOverlayKind::Video:
        lockCloseButton();
        if (auto* t = countdown.get()) t->text = locked ? "广告 · " + whole(left) + " 秒后可关闭" : "广告 · 可以关闭";
        break;
    case AdOverlayKind::Rewarded:
        if (auto* t = countdown.get())
            t->text = completed_ ? "奖励已获得，可以关闭" : whole(kRewardSeconds - elapsed_) + " 秒后获得奖励，现在关闭将没有奖励";
        break;
    case AdOverlayKind::Banner: break;
    }
}

void AdOverlay::Close() {
    if (done_) return;
    // A refused close changes nothing and raises no hook; the same call works once the lock has
    // run out.
    if (elapsed_ < lockSeconds()) return;
    // Set before the hook, so a Close or Dismiss called from inside it returns at once and closed
    // is reported a single time.
    done_ = true;
    if (hooks.closed) hooks.closed(completed_);
    world().destroy(gameObject());
}

// The overlay stays up after a tap and its clock goes on, so the player still has to close it.
void AdOverlay::Click() {
    if (done_) return;
    // The network hears of the first click; every tap opens the page.
    if (!clicked_) {
        clicked_ = true;
        if (hooks.clicked) hooks.clicked();
    }
    if (!UrlOpener::TryOpen(page)) {
        // Tells two failures apart: a page that could be opened but found no browser, and a page
        // UrlOpener refuses.
        if (auto* t = notice.get()) t->text = UrlOpener::IsOpenable(page) ? UrlOpener::kNoBrowserText : UrlOpener::kRefusedText;
    }
}

// Skips the lock test that Close makes, so the network can take an advert down at any moment.
// Calling it after a close does nothing.
void AdOverlay::Dismiss() {
    if (done_) return;
    done_ = true;
    world().destroy(gameObject());
}

}  // namespace platform
