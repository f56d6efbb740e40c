#pragma once
// Event<Args...>: a list of listeners called in the order they were added.
// Adding or clearing listeners from inside a listener is safe: the call goes
// to the listeners present when it began.
#include <functional>
#include <vector>

namespace engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    void add(Listener listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }
    bool empty() const { return listeners_.empty(); }
    std::size_t size() const { return listeners_.size(); }
    void invoke(Args... args) const {
        auto copy = listeners_;
        for (auto& l : copy) l(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
