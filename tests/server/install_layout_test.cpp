// Without --content, an installed server serves share/puzzle-server beside its
// bin/ folder and a server in the build tree the source tree's content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "install_layout.hpp"
#include "server_config.hpp"

namespace server_install_layout_test {

namespace fs = std::filesystem;

TEST(ServerInstallLayout, ServesTheInstalledContentOnlyWhenItIsThere) {
  // The random suffix keeps test runs at the same time out of each other's folders.
  const fs::path root = fs::temp_directory_path() / ("puzzle-server-layout-" + std::to_string(std::random_device{}()));
  fs::create_directories(root / "installed" / "bin");
  fs::create_directories(root / "installed" / "share" / "puzzle-server");
  fs::create_directories(root / "build" / "server");
  fs::create_directories(root / "odd" / "bin");
  fs::create_directories(root / "odd" / "share");
  // Puts a regular file where the content folder would be, so a check for mere existence isn't
  // enough. The temporary stream is flushed and closed at the end of the statement.
  std::ofstream(root / "odd" / "share" / "puzzle-server") << "not a folder";
  // The fallback is compared as text; the test doesn't create this folder.
  const std::string tree = "/src/server/content";

  struct Case {
    const char* what;
    std::string program;
    std::string expected;
  };
  // The paths are compared as strings, so bin/../share/puzzle-server must come back with the ".."
  // resolved. For the build tree the same step leads to build/share/puzzle-server, which doesn't
  // exist.
  const Case cases[] = {
      {"installed", (root / "installed" / "bin" / "puzzle-server").string(),
       (root / "installed" / "share" / "puzzle-server").string()},
      {"build tree", (root / "build" / "server" / "puzzle-server").string(), tree},
      {"a file in the way", (root / "odd" / "bin" / "puzzle-server").string(), tree},
      {"program unknown", "", tree},
  };
  for (const Case& c : cases)
    EXPECT_EQ(puzzle_server::content_dir_for(c.program, "../share/puzzle-server", tree), c.expected) << c.what;
  fs::remove_all(root);
}

TEST(ServerInstallLayout, TheDefaultInTheBuildTreeIsTheSourceContent) {
  // argv needs writable characters, which a string literal doesn't offer. With an argc of 1 no
  // option is given, so the defaults apply.
  char program[] = "puzzle-server";
  char* argv[] = {program, nullptr};
  const puzzle_server::ParsedCommandLine parsed = puzzle_server::parse_command_line(1, argv);
  // Stops here without a config, as the next lines dereference it.
  ASSERT_TRUE(parsed.config);
  // Compared as paths, so a doubled separator makes no difference.
  EXPECT_EQ(fs::path(parsed.config->content_dir), fs::path(PUZZLE_SERVER_CONTENT_DIR));
  EXPECT_EQ(fs::path(parsed.config->geo_table), fs::path(PUZZLE_SERVER_CONTENT_DIR) / "geo-table.csv");
}

}  // namespace server_install_layout_test
