#include "access_log.hpp"

#include <fmt/format.h>

namespace puzzle_server {

namespace {
// Paths come from clients: keep the line one line and plainly quoted.
std::string quoted(std::string_view text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c == 0x7F) {
      out += fmt::format("\\x{:02x}", c);
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}
}  // namespace

std::string redact_key(std::string_view key) {
  std::size_t shown = key.size() <= 8 ? 0 : 4;  // short keys are not shown at all
  // Never cut a character in two: the log stays valid UTF-8.
  while (shown > 0 && (static_cast<unsigned char>(key[shown]) & 0xC0) == 0x80) --shown;
  return quoted(key.substr(0, shown)) + "+" + std::to_string(key.size() - shown) + "B";
}

std::string format_access_line(const AccessRecord& r) {
  std::string line = fmt::format("access ip={} method={} path={} status={} bytes={}", r.remote_addr,
                                 quoted(r.method), quoted(r.path), r.status, r.bytes);
  if (r.duration) line += fmt::format(" us={}", r.duration->count());
  if (r.key) line += " key=" + redact_key(*r.key);
  return line;
}

}  // namespace puzzle_server
