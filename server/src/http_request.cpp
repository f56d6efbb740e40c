/*
 * Parses a request head from the start of the received bytes and reports it as incomplete,
 * complete or bad. It keeps no state between calls: after an incomplete result the caller passes
 * the same bytes again with more added. The request line is read first, then header lines up to an
 * empty one, each taken off the front of a shrinking view. Size limits are tested on unfinished
 * lines too, so a client that never ends a line is still refused.
 */
#include "http_request.hpp"

#include <algorithm>
#include <cctype>

#include "query_fields.hpp"

namespace puzzle_server {

namespace {

// The unsigned parameter keeps bytes from 0x80 up within the range isalnum accepts; a negative
// char would be undefined behaviour.
bool is_token_char(unsigned char c) {
  return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

bool is_token(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return is_token_char(c); });
}

bool equals_ignoring_case(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// Whether a comma-separated header value holds token (any case).
bool has_token(std::string_view list, std::string_view token) {
  // Whole items are compared, so "close" is found in "keep-alive, Close" but not in "closed".
  while (!list.empty()) {
    const std::size_t comma = list.find(',');
    if (equals_ignoring_case(trim(list.substr(0, comma)), token)) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

ParsedRequest bad(int status, std::string message) {
  ParsedRequest p;
  p.outcome = ParsedRequest::Outcome::Bad;
  p.status = status;
  p.message = std::move(message);
  return p;
}

// One line without its "\r\n" (or bare "\n"); nothing when it is not complete.
bool take_line(std::string_view& rest, std::string_view& line) {
  const std::size_t lf = rest.find('\n');
  if (lf == std::string_view::npos) return false;
  line = rest.substr(0, lf);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  rest.remove_prefix(lf + 1);
  return true;
}

// Tab and bytes from 0x80 up pass; the other control characters and DEL do not.
bool has_control_chars(std::string_view s) {
  return std::any_of(s.begin(), s.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u < 0x20 && c != '\t') || u == 0x7F;
  });
}

}  // namespace

ParsedRequest parse_request(std::string_view received, const HttpLimits& limits) {
  std::string_view rest = received;
  // Empty lines before a request are allowed (some clients send one after a body).
  for (int skipped = 0; skipped < 4; ++skipped) {
    // At most four empty lines are skipped. A fifth is read as the request line and, having no
    // spaces, gets a 400.
    if (rest.starts_with("\r\n")) rest.remove_prefix(2);
    else if (rest.starts_with("\n")) rest.remove_prefix(1);
    else break;
  }

  std::string_view line;
  if (!take_line(rest, line)) {
    // No line end yet: wait for more bytes, unless those held already exceed the limit.
    if (rest.size() > limits.max_request_line) return bad(414, "the request line is too long");
    return {};
  }
  if (line.size() > limits.max_request_line) return bad(414, "the request line is too long");

  HttpRequest request;
  const std::size_t first_space = line.find(' ');
  // The first test matters: npos + 1 wraps to 0 and would restart the search at the beginning. For
  // "GET /a HTTP/1.1" the spaces are at 3 and 6, so the target is the two characters from 4.
  const std::size_t second_space = first_space == std::string_view::npos ? first_space : line.find(' ', first_space + 1);
  if (second_space == std::string_view::npos) return bad(400, "malformed request line");
  const std::string_view method = line.substr(0, first_space);
  const std::string_view target = line.substr(first_space + 1, second_space - first_space - 1);
  // Further spaces end up here, so "GET /a b HTTP/1.1" fails the version check.
  const std::string_view version = line.substr(second_space + 1);
  if (!is_token(method)) return bad(400, "malformed method");
  if (version == "HTTP/1.0") request.http_1_0 = true;
  else if (version != "HTTP/1.1") return bad(400, "only HTTP/1.0 and HTTP/1.1 are served");
  if (target.empty() || target.front() != '/' || has_control_chars(target) ||
      target.find(' ') != std::string_view::npos)
    return bad(400, "malformed request target");
  request.method = std::string(method);
  // The split comes before decoding, so an escaped question mark stays in the path: "/a%3Fb?x=1"
  // gives the path "/a?b" and the query "x=1".
  const std::size_t question = target.find('?');
  auto path = percent_decode(target.substr(0, question), false);
  if (!path) return bad(400, "the path has a bad % escape");
  request.path = std::move(*path);
  if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));

  std::size_t header_bytes = 0;
  std::size_t header_count = 0;
  bool asked_close = false;
  bool asked_keep_alive = false;
  bool saw_length = false;
  std::string_view length_value;
  for (;;) {
    const std::string_view before = rest;
    if (!take_line(rest, line)) {
      // The unfinished line counts towards both limits, on top of the header lines already taken.
      if (rest.size() > limits.max_header_line || header_bytes + rest.size() > limits.max_header_bytes)
        return bad(431, "the request headers are too large");
      return {};
    }
    // Counts the line end as well: "Host: a\r\n" adds 9 bytes to the total, while the limit for
    // one line sees 7.
    const std::size_t line_bytes = before.size() - rest.size();
    header_bytes += line_bytes;
    if (line.size() > limits.max_header_line) return bad(431, "a request header line is too long");
    if (header_bytes > limits.max_header_bytes) return bad(431, "the request headers are too large");
    if (line.empty()) break;
    if (++header_count > limits.max_header_count) return bad(431, "too many request headers");
    const std::size_t colon = line.find(':');
    // A space before the colon, an empty name and a folded line starting with a space all fail the
    // token test.
    if (colon == std::string_view::npos || !is_token(line.substr(0, colon)))
      return bad(400, "malformed header line");
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = trim(line.substr(colon + 1));
    if (has_control_chars(value)) return bad(400, "malformed header value");
    if (equals_ignoring_case(name, "Connection")) {
      // The header may be repeated, so each occurrence adds to what was asked before.
      asked_close = asked_close || has_token(value, "close");
      asked_keep_alive = asked_keep_alive || has_token(value, "keep-alive");
    } else if (equals_ignoring_case(name, "Content-Length")) {
      // A repeated length must be the same text: "5" then "05" is refused, as is a list like "5,
      // 5".
      if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
          (saw_length && value != length_value))
        return bad(400, "malformed Content-Length");
      saw_length = true;
      length_value = value;
      // Looking for a non-zero digit avoids converting the number, so a huge length cannot
      // overflow and "000" means no body.
      if (value.find_first_not_of('0') != std::string_view::npos) request.has_body = true;
    } else if (equals_ignoring_case(name, "Transfer-Encoding")) {
      request.has_body = true;
    }
  }
  // "close" wins over "keep-alive"; without either, HTTP/1.1 keeps the connection and 1.0 does not.
  request.keep_alive = !asked_close && (asked_keep_alive || !request.http_1_0);
  ParsedRequest p;
  p.outcome = ParsedRequest::Outcome::Complete;
  p.request = std::move(request);
  // Includes the empty lines skipped at the start, so the next request begins exactly at this
  // offset.
  p.consumed = received.size() - rest.size();
  return p;
}

}  // namespace puzzle_server
