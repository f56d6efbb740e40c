#include "content_files.hpp"

#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace puzzle_server {

std::optional<std::string> ContentFiles::read(const std::string& file_name) const {
  // Only fixed names reach here; the path is never built from a request.
  const std::filesystem::path path = std::filesystem::path(directory_) / file_name;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    spdlog::error("content: cannot read {}", path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace puzzle_server
