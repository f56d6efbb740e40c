#pragma once
#include <memory>

#include "db_location.hpp"
#include "leaderboard_store.hpp"

namespace puzzle_server {

// Opens the backend named by location; throws StoreError when it cannot.
std::unique_ptr<LeaderboardStore> open_store(const DbLocation& location, std::size_t redis_connections);

}  // namespace puzzle_server
