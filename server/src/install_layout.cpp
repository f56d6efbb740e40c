/*
 * Picks the content folder by looking beside the running executable and falls back to the build
 * tree's folder when nothing is there.
 */
#include "install_layout.hpp"

#include <filesystem>
#include <system_error>

namespace puzzle_server {

std::string content_dir_for(const std::string& program, const std::string& relative,
                            const std::string& build_tree_content) {
  namespace fs = std::filesystem;
  if (program.empty()) return build_tree_content;
  std::error_code ec;
  // Resolved as text only: /opt/x/bin/server with ../share/p gives /opt/x/share/p.
  const fs::path installed = (fs::path(program).parent_path() / relative).lexically_normal();
  // With ec passed, a failed check counts as no directory instead of throwing.
  return fs::is_directory(installed, ec) ? installed.string() : build_tree_content;
}

std::string default_content_dir() {
  std::error_code ec;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  return content_dir_for(ec ? std::string() : self.string(), PUZZLE_SERVER_INSTALLED_CONTENT,
                         PUZZLE_SERVER_BUILD_CONTENT);
}

}  // namespace puzzle_server
