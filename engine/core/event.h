#pragma once
// Event<Args...>: a list of listeners called in the order they were added.
// Adding, removing or clearing listeners from inside a listener is safe: the
// call goes to the listeners present when it began.
#include "engine/core/lifetime.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;  // 0 is never handed out

    // The id lets the listener be removed alone.
    Id add(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    // Unknown ids are ignored.
    void remove(Id id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }
    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy) l.listener(args...);
    }
    // Expires with the event (see Lifetime).
    std::weak_ptr<const void> lifetimeToken() const { return lifetime_.watch(); }

private:
    struct Entry {
        Id id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Id lastId_ = 0;
    Lifetime lifetime_;
};

}  // namespace engine
