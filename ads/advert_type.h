#pragma once
// The result of an advert request, and the callback that receives it.
#include <cstdint>
#include <functional>
#include <string>

// None: nothing was shown, or the advert was closed without earning
// anything; Insert: an interstitial was shown and closed; Reward: a rewarded
// video was watched to its end (the only result that grants a reward).
enum class AdvertType : std::int32_t { None = 1, Banner = 2, Insert = 3, Reward = 4, Native = 5 };

// (registered name of the network that handled the request, or "" when none
// could; the result). May be empty: then the result is not reported.
using AdCallback = std::function<void(const std::string& name, AdvertType type)>;

std::string ToString(AdvertType type);
