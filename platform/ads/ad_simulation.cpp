/*
 * Decides how an advert load ends and holds network events back until a later frame. load settles
 * the result at once, from the script first, then the off switch, then the dice, and passes the
 * callback to post. post stamps it with an earliest time and frame, and deliver runs whatever has
 * come due. Nothing reaches the app unless deliver keeps being called.
 */
#include "platform/ads/ad_simulation.h"

#include <algorithm>
#include <iterator>

namespace platform {

AdSimulation::AdSimulation(engine::World& world, AdNetworkSettings settings, std::vector<HouseAd> houseAds)
    : world_(world),
      settings_(settings),
      houseAds_(std::move(houseAds)),
      // Its own fixed seed: every run fills the same way, and the world's
      // seeded draws stay as they would be without adverts.
      dice_(0x6164736E6574ull) {
    if (houseAds_.empty()) houseAds_.push_back({"逻辑谜题合集", "九种谜题，动动脑筋", engine::Color::rgb(0x2A9D8F)});
}

std::optional<ShowOutcome> AdSimulation::takeShowOutcome(AdKind kind) {
    auto& q = shows_[index(kind)];
    if (q.empty()) return std::nullopt;
    ShowOutcome o = q.front();
    q.pop_front();
    return o;
}

void AdSimulation::load(AdKind kind, std::function<void(bool, const std::string&)> done) {
    bool filled;
    std::string error;
    auto& scripted = loads_[index(kind)];
    // A scripted result wins even over switched-off adverts and leaves the dice untouched.
    if (!scripted.empty()) {
        filled = scripted.front() == LoadOutcome::Fill;
        scripted.pop_front();
        if (!filled) error = "no ad to fill (scripted)";
    } else if (settings_.off) {
        filled = false;
        error = "adverts are switched off";
    } else {
        // The draw lies in [0, 1), so a rate of 0 never fills and 1.0 always does.
        filled = std::uniform_real_distribution<double>(0, 1)(dice_) < settings_.fillRate;
        if (!filled) error = "no ad to fill";
    }
    post([done = std::move(done), filled, error] { done(filled, error); }, settings_.loadDelaySeconds);
}

void AdSimulation::post(std::function<void()> event, double delaySeconds) {
    const auto& t = world_.time();
    // Posted in frame 10 at time 3.0 with a delay of 1, an event waits for frame 11 and time 4.0,
    // whichever comes later. A negative delay counts as 0.
    queue_.push_back({t.time + std::max(0.0, delaySeconds), t.frameCount + 1, posted_++, std::move(event)});
}

void AdSimulation::deliver() {
    const auto& t = world_.time();
    // Take the due events out first: an event's handler may post new ones.
    auto notDue = std::stable_partition(queue_.begin(), queue_.end(), [&](const Pending& p) {
        return p.dueFrame <= t.frameCount && p.dueTime <= t.time + 1e-9;
    });
    std::vector<Pending> due(std::make_move_iterator(queue_.begin()), std::make_move_iterator(notDue));
    queue_.erase(queue_.begin(), notDue);
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        // Events due at the same time keep their posting order, so an opening report stays ahead
        // of a video-started one.
        return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
    });
    for (auto& p : due) p.event();
}

const HouseAd& AdSimulation::nextHouseAd() {
    // The constructor keeps the list non-empty, so the modulo never divides by zero.
    const HouseAd& ad = houseAds_[nextHouseAd_ % houseAds_.size()];
    ++nextHouseAd_;
    return ad;
}

void AdSimulation::record(std::string method, std::vector<std::string> args) {
    calls_.push_back({std::move(method), std::move(args)});
    if (calls_.size() > kCallsKept) calls_.pop_front();
}

std::vector<AdCall> AdSimulation::callsOf(std::string_view method) const {
    std::vector<AdCall> out;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(out),
                 [&](const AdCall& c) { return c.method == method; });
    return out;
}

}  // namespace platform
