/*
 * Keeps a list of enrolled colliders and a list of touching pairs sorted by serial key; point
 * queries read the first, and changes in the second become enter and exit reports. Each frame
 * afterUpdate sweeps for current overlaps, merges them with the previous contacts, stores the
 * result and only then runs callbacks. A callback can lead back into withdraw, so contacts_ is
 * brought up to date before reports go out, and deliverEnter finds its contact again by key.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/game_object.h"
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

enum class Report { Enter, Exit };

// Tells every live component of `self`'s object that it began or stopped
// touching `other`. Callbacks may destroy or disable anything, so both sides
// are re-checked through their handles before each call.
void notify(const Ref<Collider2D>& self, const Ref<Collider2D>& other, Report report) {
    Collider2D* s = self.get();
    if (!s || s->gameObject().destroyed()) return;
    // The targets are copied as handles because a callback may add or remove components, which
    // would upset a loop over the live list.
    std::vector<Ref<Component>> targets;
    for (Component* c : s->gameObject().components()) targets.emplace_back(c);
    for (const Ref<Component>& target : targets) {
        Component* c = target.get();
        Collider2D* o = other.get();
        // Without the other collider there is nothing left to report, so the remaining targets are
        // dropped too; a dead target skips only its own call.
        if (!o) return;
        if (!c || c->destroyed()) continue;
        if (report == Report::Enter) c->onTriggerEnter(*o);
        else c->onTriggerExit(*o);
    }
}

bool lessKey(const std::pair<std::uint64_t, std::uint64_t>& a, const std::pair<std::uint64_t, std::uint64_t>& b) {
    return a < b;
}

}  // namespace

void Physics2D::enrol(Collider2D& collider) {
    // The slot doubles as the enrolled flag, so a second enrol does nothing and a collider is not
    // listed twice.
    if (collider.slot_ != Collider2D::kNoSlot) return;
    collider.slot_ = colliders_.size();
    colliders_.emplace_back(&collider);
}

void Physics2D::withdraw(Collider2D& collider) {
    if (collider.slot_ != Collider2D::kNoSlot && collider.slot_ < colliders_.size()) {
        // Swap-remove; the moved collider learns its new slot.
        std::size_t slot = collider.slot_;
        colliders_[slot] = colliders_.back();
        colliders_.pop_back();
        if (slot < colliders_.size())
            if (Collider2D* moved = colliders_[slot].get()) moved->slot_ = slot;
    }
    collider.slot_ = Collider2D::kNoSlot;

    // End its contacts now, while the collider still exists for the callbacks.
    std::vector<Contact> ended;
    std::uint64_t serial = collider.serial();
    // remove_if keeps the order of the contacts that stay, so contacts_ remains sorted for
    // findContact. The ended ones go to a local list first, since a callback may change contacts_
    // again.
    auto keep = std::remove_if(contacts_.begin(), contacts_.end(), [&](Contact& c) {
        if (c.key.first != serial && c.key.second != serial) return false;
        ended.push_back(std::move(c));
        return true;
    });
    contacts_.erase(keep, contacts_.end());
    for (const Contact& c : ended) deliverExit(c);
}

void Physics2D::adopt(World& world) {
    if (adopted_) return;
    adopted_ = true;
    for (Component* c : world.allComponents())
        if (auto* collider = dynamic_cast<Collider2D*>(c); collider && collider->isActiveAndEnabled()) enrol(*collider);
}

std::vector<Collider2D*> Physics2D::overlapPointAll(World& world, Vec2 point, unsigned mask) {
    adopt(world);
    std::vector<Collider2D*> hits;
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* c = ref.get();
        if (!c || !c->isActiveAndEnabled() || !inLayerMask(c->gameObject().layer(), mask)) continue;
        if (c->overlapsPoint(point)) hits.push_back(c);
    }
    // Swap-removal leaves colliders_ out of creation order, so topmost first needs a sort by
    // falling serial.
    std::sort(hits.begin(), hits.end(), [](Collider2D* a, Collider2D* b) { return a->serial() > b->serial(); });
    return hits;
}

Collider2D* Physics2D::overlapPoint(World& world, Vec2 point, unsigned mask) {
    adopt(world);
    Collider2D* top = nullptr;
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* c = ref.get();
        // Comparing serials first spares the shape test for colliders that could not beat the
        // current top one.
        if (!c || (top && c->serial() < top->serial())) continue;
        if (!c->isActiveAndEnabled() || !inLayerMask(c->gameObject().layer(), mask)) continue;
        if (c->overlapsPoint(point)) top = c;
    }
    return top;
}

std::optional<Vec2> Physics2D::planePointUnder(const Camera& camera, Vec2 screen) {
    Ray ray = camera.screenPointToRay(screen);
    if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
    // Solves origin.z + t * direction.z = 0: from z = -10 with a direction z of 0.5, t is 20.
    return ray.point(-ray.origin.z / ray.direction.z).xy();
}

std::vector<std::pair<Collider2D*, Collider2D*>> Physics2D::findOverlaps() {
    proxies_.clear();
    for (const Ref<Collider2D>& ref : colliders_) {
        Collider2D* c = ref.get();
        if (!c || !c->isActiveAndEnabled()) continue;
        Shape2D shape = c->worldShape();
        const Rect& r = shape.bounds;
        // A shape at a non-finite place (a broken transform) would break the sort.
        bool finite = std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.w) && std::isfinite(r.h);
        if (finite && !shape.empty()) proxies_.push_back({c, &c->gameObject(), shape});
    }
    // Sort and sweep along x: only shapes whose x extents meet are tested.
    std::sort(proxies_.begin(), proxies_.end(),
              [](const Proxy& a, const Proxy& b) { return a.shape.bounds.x < b.shape.bounds.x; });
    std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
    for (std::size_t i = 0; i < proxies_.size(); ++i) {
        const Proxy& a = proxies_[i];
        float right = a.shape.bounds.x + a.shape.bounds.w;
        // The list is sorted by left edge, so the first shape starting past `right` ends the inner
        // loop: if a spans x 0 to 2, one starting at 3 and all after it are out of reach.
        for (std::size_t j = i + 1; j < proxies_.size() && proxies_[j].shape.bounds.x <= right; ++j) {
            const Proxy& b = proxies_[j];
            if (a.object == b.object) continue;
            const Rect &ra = a.shape.bounds, &rb = b.shape.bounds;
            if (ra.y > rb.y + rb.h || rb.y > ra.y + ra.h) continue;
            if (!overlaps(a.shape, b.shape)) continue;
            if (a.collider->serial() < b.collider->serial()) pairs.emplace_back(a.collider, b.collider);
            else pairs.emplace_back(b.collider, a.collider);
        }
    }
    // The merge in afterUpdate and the binary search in findContact both need key order, which the
    // sweep does not give.
    std::sort(pairs.begin(), pairs.end(), [](const auto& p, const auto& q) {
        return PairKey{p.first->serial(), p.second->serial()} < PairKey{q.first->serial(), q.second->serial()};
    });
    return pairs;
}

// The returned pointer goes into contacts_, so it must not be used after a callback or any other
// change to that list.
Physics2D::Contact* Physics2D::findContact(const PairKey& key) {
    auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                               [](const Contact& c, const PairKey& k) { return lessKey(c.key, k); });
    return it != contacts_.end() && it->key == key ? &*it : nullptr;
}

void Physics2D::afterUpdate(World& world) {
    adopt(world);
    std::vector<std::pair<Collider2D*, Collider2D*>> now = findOverlaps();

    // Merge the sorted lists of last frame's contacts and this frame's overlaps.
    std::vector<Contact> next;
    next.reserve(now.size());
    std::vector<Contact> ended;
    // Keys, not pointers: an exit callback may drop a new contact before its enter is delivered,
    // and the lookup then finds nothing.
    std::vector<PairKey> begun;
    // With old keys (1,2), (1,4) and current keys (1,3), (1,4), the walk ends (1,2), begins (1,3)
    // and carries (1,4) over with its heard flags, so a lasting overlap is not reported again.
    auto old = contacts_.begin();
    for (const auto& [a, b] : now) {
        PairKey key{a->serial(), b->serial()};
        while (old != contacts_.end() && lessKey(old->key, key)) ended.push_back(std::move(*old++));
        if (old != contacts_.end() && old->key == key) {
            next.push_back(std::move(*old++));
        } else {
            next.push_back({key, Ref<Collider2D>(a), Ref<Collider2D>(b)});
            begun.push_back(key);
        }
    }
    while (old != contacts_.end()) ended.push_back(std::move(*old++));
    contacts_ = std::move(next);

    // Callbacks may end, destroy or disable anything; each report re-checks.
    for (const Contact& c : ended) deliverExit(c);
    for (const PairKey& key : begun) deliverEnter(key);
}

void Physics2D::deliverEnter(const PairKey& key) {
    Contact* c = findContact(key);
    if (!c || !c->first || !c->second) return;
    if (!c->first->isActiveAndEnabled() || !c->second->isActiveAndEnabled()) return;
    Ref<Collider2D> first = c->first, second = c->second;
    // Set before the callbacks: if one of them ends the contact, deliverExit then reports to the
    // first side and leaves out the second, which has not heard the enter.
    c->firstHeard = true;
    notify(first, second, Report::Enter);
    // The first side's callbacks may have ended the contact already.
    c = findContact(key);
    if (!c || !first || !second || !second->isActiveAndEnabled()) return;
    c->secondHeard = true;
    notify(second, first, Report::Enter);
}

void Physics2D::deliverExit(const Contact& contact) {
    // Copies: the callbacks may change contacts_, where `contact` may live.
    Ref<Collider2D> first = contact.first, second = contact.second;
    bool secondHeard = contact.secondHeard;
    if (contact.firstHeard) notify(first, second, Report::Exit);
    if (secondHeard) notify(second, first, Report::Exit);
}

}  // namespace engine
