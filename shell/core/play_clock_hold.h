#pragma once
// PlayClockHold: something that covers the game and stops its play clock
// while it does (the teen-mode lock). The play timer asks Held() every frame,
// so no game needs to know what covers it. At most one hold is registered;
// the latest registration wins, and a hold unregisters itself before it goes.
class PlayClockHold {
public:
    virtual ~PlayClockHold() = default;

    // Whether the game below is covered now.
    virtual bool HoldsPlayClock() const = 0;

    static void Register(const PlayClockHold* hold);
    // Forgets `hold` when it is the registered one.
    static void Unregister(const PlayClockHold* hold);
    // Whether the registered hold covers the game (false when none is registered).
    static bool Held();
};
