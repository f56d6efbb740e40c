// The hub's rank line: which of the three ranks is shown, and how.
#include "shell/rank/rank_data.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Only the city name varies between cases; the province name is fixed in the test body, so an
// empty cityName stands for a player whose city is unknown.
struct ShowCase {
    const char* what;
    int city, province, country;
    const char* cityName;
    const char* expected;
};

void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.what; }

class ShowTxtRules : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowTxtRules, FirstRuleThatAppliesGivesTheLine) {
    const ShowCase& c = GetParam();
    RankData data;
    data.game_id = 1;
    data.city_rank = c.city;
    data.province_rank = c.province;
    data.country_rank = c.country;
    EXPECT_EQ(data.ShowTxt(c.cityName, "广东省"), c.expected) << c.what;
}

// The cases fix the order of the rules. A country rank from 1 to 50 wins; next a province rank
// from 1 to 50, or any positive one without a city; then a positive city rank; otherwise 暂无排名.
// With 80, 51, 400 both wider ranks miss the limit, so the city's 80 is shown.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShowTxtRules,
    ::testing::Values(
        ShowCase{"city rank with a known city", 3, 60, 120, "深圳市", "深圳市: 3名"},
        ShowCase{"province inside the top 50", 3, 7, 120, "深圳市", "广东省: 7名"},
        ShowCase{"all ranks zero", 0, 0, 0, "深圳市", "暂无排名"},
        ShowCase{"never answered", -1, -1, -1, "深圳市", "暂无排名"},
        ShowCase{"no city known: any province rank", 80, 70, 51, "", "广东省: 70名"},
        ShowCase{"country 50 is national", 9, 9, 50, "深圳市", "全国:第 50名"},
        ShowCase{"country 51 is not", 80, 70, 51, "深圳市", "深圳市: 80名"},
        ShowCase{"country 1", 1, 1, 1, "深圳市", "全国:第 1名"},
        ShowCase{"province 50 is shown, 51 is not", 80, 50, 400, "深圳市", "广东省: 50名"},
        ShowCase{"province 51 with a city falls to the city", 80, 51, 400, "深圳市", "深圳市: 80名"},
        ShowCase{"negative ranks are none", -3, -2, -7, "", "暂无排名"}));

// The overload without arguments gets its names elsewhere, and here both are empty. The line
// therefore starts with the bare colon, and the better city rank of 12 is passed over.
TEST(RankDataTest, WithoutTheLocationLookupTheNamesAreEmpty) {
    RankData data;  // no PosControl exists here
    data.city_rank = 12;
    data.province_rank = 90;
    data.country_rank = 900;
    EXPECT_EQ(data.ShowTxt(), ": 90名");  // no city known, so the province line
}

}  // namespace
