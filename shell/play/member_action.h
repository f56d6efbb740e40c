#pragma once
// MemberAction: a callback that calls a member of a component while the
// component lives, and does nothing once it is destroyed. For buttons,
// relays and events whose target may end before they do:
//   widgets::button(bar, "CXBtn", "撤销", pos, size, kind, play::MemberAction(game, &GameControl::cxClick));
#include "engine/core/ref.h"

#include <functional>

namespace play {

template <class Target, class Owner>
std::function<void()> MemberAction(Target& target, void (Owner::*member)()) {
    engine::Ref<Target> ref(target);
    return [ref, member] {
        if (Target* t = ref.get()) (t->*member)();
    };
}

// The same for members that answer something the caller does not need
// (a save that reports success, for example).
template <class Target, class Owner, class Result>
std::function<void()> MemberAction(Target& target, Result (Owner::*member)()) {
    engine::Ref<Target> ref(target);
    return [ref, member] {
        if (Target* t = ref.get()) (void)(t->*member)();
    };
}

}  // namespace play
