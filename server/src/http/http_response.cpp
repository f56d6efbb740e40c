/*
 * Builds the whole answer as one string, with reason_phrase filling in the status line's text.
 */
#include "http_response.hpp"

#include <fmt/format.h>

namespace puzzle_server {

const char* reason_phrase(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 405: return "Method Not Allowed";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 414: return "URI Too Long";
    case 429: return "Too Many Requests";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    case 505: return "HTTP Version Not Supported";
    // A status not listed takes the phrase of its class: 204 gives "OK", 418 "Bad Request", 502
    // "Server Error".
    default: return status < 400 ? "OK" : status < 500 ? "Bad Request" : "Server Error";
  }
}

std::string format_response(const Answer& answer, bool keep_alive, bool http_1_0) {
  std::string out;
  out.reserve(160 + answer.body.size());
  // Content-Length counts the body's bytes; on a kept-alive connection it tells the client where
  // this answer ends.
  fmt::format_to(std::back_inserter(out), "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\n",
                 answer.status, reason_phrase(answer.status), answer.content_type, answer.body.size());
  for (const auto& [name, value] : answer.headers) fmt::format_to(std::back_inserter(out), "{}: {}\r\n", name, value);
  // HTTP/1.1 keeps connections open by default and HTTP/1.0 closes them, so only a departure from
  // the default is spelled out.
  if (!keep_alive) out += "Connection: close\r\n";
  else if (http_1_0) out += "Connection: keep-alive\r\n";
  out += "\r\n";
  out += answer.body;
  return out;
}

}  // namespace puzzle_server
