#pragma once
// The geolocation stand-in's table: IPv4 address ranges → province and city,
// loaded from a CSV file with lines "first address,last address,province,city"
// ('#' starts a comment; a header line "start,..." is allowed). Bad lines are
// reported in the log and skipped; overlapping ranges keep the earlier one.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "leaderboard_types.hpp"

namespace puzzle_server {

class GeoTable {
 public:
  GeoTable() = default;
  // Loopback callers (127.0.0.0/8, ::1) get loopback_place.
  GeoTable(std::vector<std::string> csv_lines, Placement loopback_place);

  static GeoTable load(const std::string& path, Placement loopback_place);

  // The place of a caller's address as the HTTP layer gives it (IPv4, IPv6
  // or IPv4-mapped IPv6), or nothing when unknown.
  std::optional<Placement> lookup(const std::string& address) const;

  std::size_t size() const { return ranges_.size(); }

 private:
  struct Range {
    std::uint32_t first;
    std::uint32_t last;
    Placement place;
  };
  std::vector<Range> ranges_;  // sorted, not overlapping
  Placement loopback_;
};

}  // namespace puzzle_server
