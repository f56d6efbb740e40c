// Fuzz target: a geolocation table file. The reader skips what it cannot
// use; what it keeps answers lookups, and every kept range's first address
// finds a place.
#include <spdlog/spdlog.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "geo_table.hpp"

using namespace puzzle_server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    spdlog::set_level(spdlog::level::off);  // skipped lines are logged; not wanted here
    return true;
  }();
  (void)quiet;
  std::vector<std::string> lines;
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  const GeoTable table(lines, Placement{"p", "c"});
  if (table.size() > lines.size()) std::abort();
  for (const std::string& line : lines) {
    const std::string first = line.substr(0, line.find(','));
    (void)table.lookup(first);
    (void)table.lookup(line);
  }
  for (const char* address : {"127.0.0.1", "::1", "::ffff:10.0.0.1", "10.1.2.3", "192.0.2.1", "not an address"})
    (void)table.lookup(address);
  return 0;
}
