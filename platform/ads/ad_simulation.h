#pragma once
// The machinery both simulated advertising networks share: when a load
// completes and whether it fills, what a test has scripted, the record of the
// calls the app made, and a queue that delivers the network's events on the
// main thread, in a later frame, never inside the call that caused them.
#include "engine/core/math.h"
#include "engine/core/world.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class AdKind { Banner, Interstitial, Rewarded, Native };

// What a scripted load does: fill (an advert arrives) or fail with no fill.
enum class LoadOutcome { Fill, NoFill };

// What a scripted show does at once instead of waiting for the player:
// watch the rewarded video to its end and close it, close it early, close an
// interstitial, or fail while playing (the network then closes it).
enum class ShowOutcome { WatchToEnd, CloseEarly, Close, VideoError };

// How a network behaves when nothing is scripted.
struct AdNetworkSettings {
    double fillRate = 1.0;          // share of loads that fill, 0..1
    double loadDelaySeconds = 1.0;  // from the load request to its result
    bool off = false;               // every load fails: adverts switched off
};

// What a house advert shows: one puzzle of this collection, and the page
// about it (an http address) that its button opens.
struct HouseAd {
    std::string title;
    std::string blurb;
    engine::Color color;
    std::string page = {};
};

// One call the app made on a network, its arguments as texts.
struct AdCall {
    std::string method;
    std::vector<std::string> args;
};

class AdSimulation {
public:
    // The no-fill error a failed load reports.
    static constexpr int kNoFillCode = 20001;

    AdSimulation(engine::World& world, AdNetworkSettings settings, std::vector<HouseAd> houseAds);

    engine::World& world() const { return world_; }
    const AdNetworkSettings& settings() const { return settings_; }
    void setSettings(AdNetworkSettings settings) { settings_ = settings; }

    // Scripted outcomes, taken in order per kind by the coming loads / shows.
    void scriptLoad(AdKind kind, LoadOutcome outcome) { loads_[index(kind)].push_back(outcome); }
    void scriptShow(AdKind kind, ShowOutcome outcome) { shows_[index(kind)].push_back(outcome); }
    std::optional<ShowOutcome> takeShowOutcome(AdKind kind);

    // Decides a load of `kind`: `done(true, "")` when it fills, `done(false,
    // message)` when not, delivered after the load delay (a later frame at the
    // earliest).
    void load(AdKind kind, std::function<void(bool filled, const std::string& error)> done);

    // Delivers `event` on a later frame, `delaySeconds` from now at the earliest.
    void post(std::function<void()> event, double delaySeconds = 0);
    // Runs the events that are due; the owning network calls it once a frame.
    void deliver();
    std::size_t pendingEvents() const { return queue_.size(); }

    // The next house advert to show (they take turns).
    const HouseAd& nextHouseAd();

    // The newest calls, oldest first (the record keeps the last kCallsKept).
    static constexpr std::size_t kCallsKept = 1000;
    void record(std::string method, std::vector<std::string> args = {});
    const std::deque<AdCall>& calls() const { return calls_; }
    std::vector<AdCall> callsOf(std::string_view method) const;

private:
    struct Pending {
        double dueTime;
        long dueFrame;
        std::uint64_t order;
        std::function<void()> event;
    };
    static std::size_t index(AdKind kind) { return static_cast<std::size_t>(kind); }

    engine::World& world_;
    AdNetworkSettings settings_;
    std::vector<HouseAd> houseAds_;
    std::size_t nextHouseAd_ = 0;
    std::deque<LoadOutcome> loads_[4];
    std::deque<ShowOutcome> shows_[4];
    std::vector<Pending> queue_;
    std::uint64_t posted_ = 0;
    std::mt19937_64 dice_;
    std::deque<AdCall> calls_;
};

}  // namespace platform
