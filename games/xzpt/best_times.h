#pragma once
// The stored form of 旋转拼图's best times: one JSON object, mode value →
// best time in whole seconds, both as decimal texts ({"1":"95","5":"120"}).
// Reading keeps only the modes 1 to 6 with times of 0 or more, so a damaged
// entry can neither add a seventh mode to the leaderboard sum nor lower it.
#include <map>
#include <string>

namespace XZPT {

using BestTimes = std::map<int, int>;

// The times `text` holds. `problem` says what was wrong when the text is not
// a JSON object (the result is then empty) or entries were left out; it is
// left empty when everything was read.
BestTimes ReadBestTimes(const std::string& text, std::string& problem);
std::string WriteBestTimes(const BestTimes& times);

}  // namespace XZPT
