#pragma once
// Reads one HTTP/1.x request head from the bytes a connection has received.
// The server answers GET only and reads no bodies, so a request is complete
// once its head is: everything after it belongs to the next request.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace puzzle_server {

struct HttpLimits {
  std::size_t max_request_line = 8 * 1024;   // longer: 414
  std::size_t max_header_line = 8 * 1024;    // one header line longer: 431
  std::size_t max_header_count = 64;         // more: 431
  std::size_t max_header_bytes = 16 * 1024;  // all header lines together longer: 431
};

struct HttpRequest {
  std::string method;
  std::string path;   // percent-decoded
  std::string query;  // raw, after '?'
  bool http_1_0 = false;
  bool keep_alive = true;  // what the client asked for (or its version's default)
  bool has_body = false;   // a non-zero Content-Length or any Transfer-Encoding
  // The client a proxy names: the last entry of X-Forwarded-For, else the
  // last for= of Forwarded; empty unless it is an IP address. Trusted only
  // from the addresses given as --trusted-proxy.
  std::string forwarded_for;
};

struct ParsedRequest {
  enum class Outcome { Incomplete, Complete, Bad };
  Outcome outcome = Outcome::Incomplete;
  HttpRequest request;        // when Complete
  std::size_t consumed = 0;   // bytes of the head, when Complete
  int status = 0;             // when Bad: 400, 414 or 431
  std::string message;        // when Bad
};

ParsedRequest parse_request(std::string_view received, const HttpLimits& limits);

// An IPv4 or IPv6 address in its usual text form ("::1", not "0::1"), or
// nothing when text is not one.
std::optional<std::string> canonical_address(std::string_view text);

}  // namespace puzzle_server
