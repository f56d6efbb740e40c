// The more-games panel's 下载 where no browser can be started: the player is
// told in the toast, not only the log.
#include "platform/url_opener.h"
#include "tests/support/no_browser.h"
#include "tests/support/test_app.h"

#include <gtest/gtest.h>

namespace page_without_browser_test {

TEST(PageWithoutBrowserTest, DownloadSaysInTheToastThatNoPageOpens) {
    testing_support::TestApp app;
    testing_support::NoBrowser noBrowser;
    app.frames(1);
    ASSERT_TRUE(app.tap("Canvas/HubPanel/fyPanel/UpBtn"));
    ASSERT_TRUE(app.tap("Canvas/HubPanel/Page3/OtherGame"));
    ASSERT_TRUE(app.framesUntil([&] { return app.active("GameRoot/UpperCanvas/OtherPanel/Items/Item1"); }));
    EXPECT_EQ(app.toast(), "");
    ASSERT_TRUE(app.tap("GameRoot/UpperCanvas/OtherPanel/Items/Item1/DownBtn"));
    EXPECT_EQ(app.toast(), platform::UrlOpener::kNoBrowserText);
}

}  // namespace page_without_browser_test
