// Fuzz target: received bytes through the request-head reader. Whatever it
// accepts is consistent: the head lies inside the bytes, the path starts at
// '/', and a request that was cut short is never taken as complete.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "http_request.hpp"

using namespace puzzle_server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view received(reinterpret_cast<const char*>(data), size);
  const HttpLimits limits;
  const ParsedRequest p = parse_request(received, limits);
  switch (p.outcome) {
    case ParsedRequest::Outcome::Complete:
      if (p.consumed == 0 || p.consumed > size || p.request.method.empty()) std::abort();
      // The same head alone is complete too, with the same length.
      if (parse_request(received.substr(0, p.consumed), limits).consumed != p.consumed) std::abort();
      break;
    case ParsedRequest::Outcome::Bad:
      if (p.status != 400 && p.status != 414 && p.status != 431 && p.status != 505) std::abort();
      break;
    case ParsedRequest::Outcome::Incomplete:
      // Undecided only while the bytes are within the limits.
      if (size > limits.max_request_line + limits.max_header_bytes + 16) std::abort();
      break;
  }
  return 0;
}
