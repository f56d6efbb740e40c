#pragma once
// Provinces and some of their cities with rough population weights, for the
// seeding tool's realistic spread of players.
#include <span>
#include <string_view>

namespace puzzle_server {

struct CityWeight {
  std::string_view province;
  std::string_view city;
  int weight;  // about millions of people
};

std::span<const CityWeight> seeding_places();

}  // namespace puzzle_server
