#pragma once
// RankData: one game's leaderboard ranks in the player's city, province and
// the whole country, and the line the hub shows for them.
#include <cstdint>
#include <string>

struct RankData {
    std::int32_t game_id = 0;
    std::int32_t city_rank = -1;  // -1: not set; 0 and below: no rank
    std::int32_t province_rank = -1;
    std::int32_t country_rank = -1;

    // The display line, with the place names of the location lookup
    // (PosControl; empty names when it is absent).
    std::string ShowTxt() const;
    // The same with the names given. A national rank is shown only inside
    // the top 50; a provincial one inside the top 50 or when no city is
    // known; otherwise the city rank, or "暂无排名" when there is none.
    std::string ShowTxt(const std::string& CityName, const std::string& ProvinceName) const;
};
