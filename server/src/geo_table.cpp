/*
 * Turns CSV lines into a sorted list of separate IPv4 ranges and finds the one holding a caller's
 * address. The constructor parses, sorts and drops overlaps, which the binary search in lookup
 * relies on; load only feeds it the lines of a file. Addresses are compared as host-order numbers,
 * both ends of a range included.
 */
#include "geo_table.hpp"

#include <arpa/inet.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "utf8.hpp"

namespace puzzle_server {

namespace {

std::optional<std::uint32_t> parse_ipv4(const std::string& text) {
  in_addr a{};
  if (inet_pton(AF_INET, text.c_str(), &a) != 1) return std::nullopt;
  return ntohl(a.s_addr);
}

std::string trim(const std::string& s) {
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

std::vector<std::string> split_commas(const std::string& line) {
  std::vector<std::string> parts;
  std::stringstream in(line);
  std::string part;
  while (std::getline(in, part, ',')) parts.push_back(trim(part));
  if (!line.empty() && line.back() == ',') parts.emplace_back();
  return parts;
}

}  // namespace

GeoTable::GeoTable(std::vector<std::string> lines, Placement loopback_place)
    : loopback_(std::move(loopback_place)) {
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::string line = trim(lines[n]);
    if (line.empty() || line.front() == '#' || line.starts_with("start,")) continue;  // comment, header
    const auto parts = split_commas(line);
    const auto first = parts.size() == 4 ? parse_ipv4(parts[0]) : std::nullopt;
    const auto last = parts.size() == 4 ? parse_ipv4(parts[1]) : std::nullopt;
    if (!first || !last || *first > *last || parts[2].empty() || parts[3].empty() ||
        !is_valid_utf8(parts[2]) || !is_valid_utf8(parts[3])) {
      spdlog::warn("geo table line {}: expected 'first IPv4,last IPv4,province,city'; line skipped", n + 1);
      continue;
    }
    ranges_.push_back(Range{*first, *last, Placement{parts[2], parts[3]}});
  }
  // A stable sort keeps the file's order for equal starts, so the line that came first wins.
  // Otherwise the range with the lower start wins, wherever it stood in the file.
  std::stable_sort(ranges_.begin(), ranges_.end(), [](const Range& a, const Range& b) { return a.first < b.first; });
  std::vector<Range> kept;
  for (Range& r : ranges_) {
    // Comparing with the last kept range is enough, as starts ascend. After 10-20, a range 15-30
    // is dropped whole, so 21-30 stays unplaced unless a later range covers it.
    if (!kept.empty() && r.first <= kept.back().last) {
      spdlog::warn("geo table: range starting at {} overlaps an earlier one; skipped", r.first);
      continue;
    }
    kept.push_back(std::move(r));
  }
  ranges_ = std::move(kept);
}

GeoTable GeoTable::load(const std::string& path, Placement loopback_place) {
  std::ifstream in(path);
  if (!in) {
    spdlog::warn("geo table {} cannot be read; only loopback callers are placed", path);
    return GeoTable({}, std::move(loopback_place));
  }
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  GeoTable table(std::move(lines), std::move(loopback_place));
  spdlog::info("geo table {}: {} ranges", path, table.size());
  return table;
}

std::optional<Placement> GeoTable::lookup(const std::string& address) const {
  std::optional<std::uint32_t> v4 = parse_ipv4(address);
  if (!v4) {
    in6_addr a6{};
    if (inet_pton(AF_INET6, address.c_str(), &a6) != 1) return std::nullopt;
    if (IN6_IS_ADDR_LOOPBACK(&a6)) return loopback_;
    if (!IN6_IS_ADDR_V4MAPPED(&a6)) return std::nullopt;
    std::uint32_t raw;
    std::copy_n(&a6.s6_addr[12], 4, reinterpret_cast<unsigned char*>(&raw));
    v4 = ntohl(raw);
  }
  if ((*v4 >> 24) == 127) return loopback_;
  // Finds the first range starting above the address; the one before it is the only candidate.
  // With 10-20 and 30-40, 25 steps back to 10-20, lies past its end and is unknown.
  auto it = std::upper_bound(ranges_.begin(), ranges_.end(), *v4,
                             [](std::uint32_t ip, const Range& r) { return ip < r.first; });
  if (it == ranges_.begin()) return std::nullopt;
  --it;
  if (*v4 > it->last) return std::nullopt;
  return it->place;
}

}  // namespace puzzle_server
