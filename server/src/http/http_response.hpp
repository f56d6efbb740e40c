#pragma once
// The bytes of one HTTP/1.1 answer: status line, headers, whole body.
#include <string>

#include "answer.hpp"

namespace puzzle_server {

const char* reason_phrase(int status);

// keep_alive false adds "Connection: close"; an HTTP/1.0 client that asked to
// keep the connection is told "Connection: keep-alive".
std::string format_response(const Answer& answer, bool keep_alive, bool http_1_0);

}  // namespace puzzle_server
