#pragma once
// Lifetime: a token that expires when its owner ends. An object that hands
// out callbacks into itself (an event, a signal) holds one; whoever keeps a
// way back to it (a subscription) keeps the token's `watch()` and checks it
// before reaching back, so it never touches an owner that is gone. A copy of
// the owner is a new owner: it gets a token of its own.
#include <memory>

namespace engine {

class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // Expires when this Lifetime (and so its owner) ends.
    std::weak_ptr<const void> watch() const { return token_; }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>('\0');
};

}  // namespace engine
