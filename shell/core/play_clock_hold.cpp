#include "shell/core/play_clock_hold.h"

namespace {
const PlayClockHold*& registered() {
    static const PlayClockHold* hold = nullptr;
    return hold;
}
}  // namespace

void PlayClockHold::Register(const PlayClockHold* hold) { registered() = hold; }

void PlayClockHold::Unregister(const PlayClockHold* hold) {
    if (registered() == hold) registered() = nullptr;
}

bool PlayClockHold::Held() {
    const PlayClockHold* hold = registered();
    return hold && hold->HoldsPlayClock();
}
