#pragma once
// One structured line per request (logfmt: name=value pairs).
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace puzzle_server {

struct AccessRecord {
  std::string_view remote_addr;
  std::string_view method;
  std::string_view path;
  int status = 0;
  std::size_t bytes = 0;
  std::optional<std::chrono::microseconds> duration;
  std::optional<std::string_view> key;  // the player key, shortened before it is written
};

// The player key is never written in full: its first 4 bytes and its length.
std::string redact_key(std::string_view key);

std::string format_access_line(const AccessRecord& record);

}  // namespace puzzle_server
