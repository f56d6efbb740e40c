#pragma once
// A hint paid for with a rewarded video. With none ready the toast says
// "暂无广告资源!" and nothing else happens. Otherwise the hint request is
// reported (CallUmeng::ClickSelfAD), `onStart` runs and the video shows; a
// video watched to its end runs `onGranted` and reports the grant
// (ShowSelfAD); one closed early gets the toast "观看广告未完成!". The answer
// is dropped when `owner` (the game's component) is gone by then.
#include "engine/core/component.h"

#include <functional>

namespace play {

struct RewardedHint {
    std::function<void()> onStart;    // the video is on its way
    std::function<void()> onGranted;  // watched to its end
};

// True when a video was asked for.
bool AskRewardedHint(engine::Component& owner, RewardedHint hint);

}  // namespace play
