#pragma once
#include <string>

#include "geo_table.hpp"
#include "http_server.hpp"

namespace puzzle_server {

// "/location/ip?ak=KEY&coor=bd09ll". As the service it stands in for, every
// failure is an HTTP 200 whose JSON text contains "error"; the app checks for that.
// An empty access_key disables the service (every request gets the error).
void add_geo_routes(HttpServer& server, const GeoTable& table, std::string access_key);

}  // namespace puzzle_server
