#pragma once
// Fixed names: pooled objects are these prefixes plus their pool index, and
// the movement code tells what a square touched by a substring test on them.
#include <string>

namespace slidebox {

struct Constants {
    static inline const std::string _nameSquare = "Square";
    static inline const std::string _nameDirChanger = "DirChanger";
    static inline const std::string _nameColorChanger = "ColorChanger";
    static inline const std::string _nameTeleport = "Teleport";
    static inline const std::string _nameStar = "Star";
    static inline const std::string _nameCell = "Cell";
    static inline const std::string _levelsNoDash = "Levels";
    static inline const std::string _pathAdsData = "Settings/AdsData";
    static inline const std::string _pathRateData = "Settings/RateData";
};

}  // namespace slidebox
