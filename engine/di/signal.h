#pragma once
// Signals, triggers, the hooks a bound service may offer, and factories: the
// small vocabulary services of a container use to talk to each other.
#include "engine/core/lifetime.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine::di {

// A synchronous signal: Fire calls every subscribed handler at once, in
// subscription order. Handlers may subscribe or unsubscribe (themselves or
// others) while it fires; a handler removed during a fire is not called
// after its removal, one added during a fire is called from the next fire on.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;
    using Id = std::uint64_t;  // 0 is never handed out

    Id Subscribe(Handler handler) {
        if (!handler) return 0;
        const Id id = ++lastId_;
        entries_.push_back(std::make_shared<Entry>(Entry{id, std::move(handler), true}));
        return id;
    }

    // Unknown or already removed ids are ignored.
    void Unsubscribe(Id id) {
        for (auto& entry : entries_) {
            if (entry->id == id && entry->alive) {
                entry->alive = false;
                break;
            }
        }
        // While firing, removed entries stay in place so indices do not shift
        // under the loop; they are dropped when the outermost fire ends.
        if (firing_ == 0) compact();
    }

    void Fire(Args... args) {
        // Only the handlers present when the fire began are called; entries are
        // held by shared_ptr so a subscription made inside a handler cannot
        // move the handler that is running.
        const std::size_t count = entries_.size();
        ++firing_;
        struct Guard {
            Signal* self;
            ~Guard() {
                if (--self->firing_ == 0) self->compact();
            }
        } guard{this};
        for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
            std::shared_ptr<Entry> entry = entries_[i];
            if (entry->alive) entry->handler(args...);
        }
    }

    // Expires with the signal (see engine::Lifetime).
    std::weak_ptr<const void> LifetimeToken() const { return lifetime_.watch(); }

    // Handlers subscribed and not removed.
    std::size_t HandlerCount() const {
        std::size_t n = 0;
        for (const auto& entry : entries_)
            if (entry->alive) ++n;
        return n;
    }

private:
    struct Entry {
        Id id;
        Handler handler;
        bool alive;
    };

    void compact() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    Id lastId_ = 0;
    int firing_ = 0;
    engine::Lifetime lifetime_;
};

// What the firing side holds.
template <class SignalT>
class Trigger {
public:
    explicit Trigger(SignalT& signal) : signal_(&signal) {}
    template <class... A>
    void Fire(A&&... args) {
        signal_->Fire(std::forward<A>(args)...);
    }

private:
    SignalT* signal_;
};

// Hooks a service may offer; the container calls them in binding order.
struct IInitializable {
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};
struct ITickable {
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};
struct IDisposable {
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

// A factory bound in the container: Create() makes a new object each call.
template <class T>
class Factory {
public:
    explicit Factory(std::function<std::unique_ptr<T>()> make) : make_(std::move(make)) {}
    std::unique_ptr<T> Create() { return make_ ? make_() : nullptr; }

private:
    std::function<std::unique_ptr<T>()> make_;
};

}  // namespace engine::di
