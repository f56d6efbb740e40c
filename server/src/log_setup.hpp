#pragma once
#include <string>

namespace puzzle_server {

// The server's log: one line an event on standard error, written by a
// background thread so request threads never wait on the terminal or disk.
// Throws std::invalid_argument for an unknown level name.
void setup_logging(const std::string& level);

}  // namespace puzzle_server
