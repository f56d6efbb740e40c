// Logs never show a request's query: it carries player and service keys.
#include "engine/net/http.h"

#include <gtest/gtest.h>

TEST(UrlForLogTest, DropsQueryAndFragment) {
    struct Case {
        const char* url;
        const char* shown;
    };
    const Case cases[] = {
        {"http://h:1/location/ip?ak=secret&coor=bd09ll", "http://h:1/location/ip?…"},
        {"http://h/kvrt/save.php?key=device&value1=3#x", "http://h/kvrt/save.php?…"},
        {"http://h/page#frag", "http://h/page?…"},
        {"http://h/kvrt/info.txt", "http://h/kvrt/info.txt"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(engine::urlForLog(c.url), c.shown) << c.url;
}
