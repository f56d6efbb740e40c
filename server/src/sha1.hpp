#pragma once
// SHA-1 as lowercase hex: the name Redis gives a Lua script. Computing it here
// lets the store call EVALSHA without SCRIPT LOAD, which sharding proxies
// such as nutcracker do not pass on.
#include <string>
#include <string_view>

namespace puzzle_server {

std::string sha1_hex(std::string_view data);

}  // namespace puzzle_server
