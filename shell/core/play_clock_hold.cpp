/*
 * Keeps one non-owning pointer to the current hold, which Held() asks afresh on each call.
 */
#include "shell/core/play_clock_hold.h"

namespace {
const PlayClockHold*& registeredHold() {
    static const PlayClockHold* hold = nullptr;
    return hold;
}
}  // namespace

void PlayClockHold::Register(const PlayClockHold* hold) { registeredHold() = hold; }

void PlayClockHold::Unregister(const PlayClockHold* hold) {
    // A hold already replaced by a later one must not clear its successor's registration.
    if (registeredHold() == hold) registeredHold() = nullptr;
}

bool PlayClockHold::Held() {
    const PlayClockHold* hold = registeredHold();
    return hold && hold->HoldsPlayClock();
}
