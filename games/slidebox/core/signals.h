/*
 * Gives every event a struct type of its own, so events are told apart by type and not by a name
 * or number. The template argument lists what an event carries: nothing, one bool for
 * SquaresTransparentSignal, or one int for LoadChoosenLevelSignal. The nested Trigger alias lets
 * code that fires an event name its trigger through the signal itself, as in
 * RestartSignal::Trigger.
 */
#pragma once
// The game's signals: fired through their Trigger by the side that causes
// them, heard by the services subscribed in the container.
#include "engine/di/signal.h"

namespace slidebox {
struct StarHoverSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<StarHoverSignal>; };
struct StarUnHoverSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<StarUnHoverSignal>; };
struct CompleteLevelSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<CompleteLevelSignal>; };
struct RestartSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<RestartSignal>; };
struct SquaresTransparentSignal : engine::di::Signal<bool> { using Trigger = engine::di::Trigger<SquaresTransparentSignal>; };
struct MakeStepSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<MakeStepSignal>; };
struct ReturnStepSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<ReturnStepSignal>; };
struct NextLevelSignal : engine::di::Signal<> { using Trigger = engine::di::Trigger<NextLevelSignal>; };
struct LoadChoosenLevelSignal : engine::di::Signal<int> { using Trigger = engine::di::Trigger<LoadChoosenLevelSignal>; };
struct FinishedRewardedAd : engine::di::Signal<> { using Trigger = engine::di::Trigger<FinishedRewardedAd>; };
}  // namespace slidebox
