/*
 * Turns a game's ranks into one display line by trying country, then province, then city, and
 * stopping at the first that qualifies.
 */
#include "shell/rank/rank_data.h"

#include "shell/rank/pos_control.h"

namespace {
bool inTopFifty(std::int32_t rank) { return rank >= 1 && rank <= 50; }
}  // namespace

std::string RankData::ShowTxt() const {
    if (PosControl* pos = PosControl::Instance.get()) return ShowTxt(pos->CityName, pos->ProvinceName);
    return ShowTxt("", "");
}

std::string RankData::ShowTxt(const std::string& CityName, const std::string& ProvinceName) const {
    if (inTopFifty(country_rank)) return "全国:第 " + std::to_string(country_rank) + "名";
    // With country rank 80 and province rank 120, a known city leads on to the city rank; with an
    // empty city name the line shows province rank 120.
    if (inTopFifty(province_rank) || (CityName.empty() && province_rank > 0))
        return ProvinceName + ": " + std::to_string(province_rank) + "名";
    if (city_rank <= 0) return "暂无排名";
    return CityName + ": " + std::to_string(city_rank) + "名";
}
