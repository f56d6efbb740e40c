#include "http_request.hpp"

// Boost 1.74's parser returns an empty optional in a way GCC's
// -Wmaybe-uninitialized takes for a read of its storage (at -O1, as the
// sanitizer build compiles); the warning belongs to these headers' lines.
#pragma GCC diagnostic push
#if defined(__GNUC__) && !defined(__clang__)  // clang has no such warning
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <boost/beast/http/empty_body.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/rfc7230.hpp>
#pragma GCC diagnostic pop

#include <arpa/inet.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <optional>

#include "query_fields.hpp"

namespace puzzle_server {

namespace {

namespace http = boost::beast::http;

ParsedRequest bad(int status, std::string message) {
  ParsedRequest p;
  p.outcome = ParsedRequest::Outcome::Bad;
  p.status = status;
  p.message = std::move(message);
  return p;
}

// Where a head ends, found line by line before Beast reads it: Beast knows
// one limit for the whole head, while the answers tell a long request line
// (414) from long or many header lines (431), and Beast takes only CRLF line
// ends and would wait for more on a bare CR or LF until the deadline.
struct HeadFrame {
  enum class Outcome { Incomplete, Complete, Bad };
  Outcome outcome = Outcome::Incomplete;
  std::size_t size = 0;           // bytes of the head with its blank line, when Complete
  std::size_t request_line = std::string_view::npos;  // its bytes without the line end, once it is complete
  bool bare_lf = false;           // some line ends in "\n" alone (taken as "\r\n")
  ParsedRequest refusal;          // when Bad
};

HeadFrame frame_head(std::string_view head, const HttpLimits& limits) {
  HeadFrame frame;
  const auto refuse = [&frame](int status, std::string message) {
    frame.outcome = HeadFrame::Outcome::Bad;
    frame.refusal = bad(status, std::move(message));
    return frame;
  };
  std::size_t at = 0;
  std::size_t header_bytes = 0;
  std::size_t header_count = 0;
  for (bool first = true;; first = false) {
    const std::size_t end = head.find_first_of("\r\n", at);
    const std::size_t line_size = (end == std::string_view::npos ? head.size() : end) - at;
    if (first && line_size > limits.max_request_line) return refuse(414, "the request line is too long");
    if (!first && (line_size > limits.max_header_line || header_bytes + line_size > limits.max_header_bytes))
      return refuse(431, line_size > limits.max_header_line ? "a request header line is too long"
                                                            : "the request headers are too large");
    if (end == std::string_view::npos) return frame;  // the line goes on
    std::size_t next = end + 1;
    if (head[end] == '\r') {
      if (next == head.size()) return frame;
      // A CR is a line end's first half only: anywhere else a sender must not
      // send one, so the request is refused now rather than at its deadline.
      if (head[next] != '\n') return refuse(400, "a bare CR in the request head");
      ++next;
    } else {
      frame.bare_lf = true;
    }
    if (first) {
      frame.request_line = line_size;
    } else {
      header_bytes += next - at;
      if (header_bytes > limits.max_header_bytes) return refuse(431, "the request headers are too large");
      if (line_size == 0) {
        frame.outcome = HeadFrame::Outcome::Complete;
        frame.size = next;
        return frame;
      }
      if (++header_count > limits.max_header_count) return refuse(431, "too many request headers");
      // A line folded onto the one before (obsolete), or space before the
      // first field: refused, as a proxy may read either differently.
      if (head[at] == ' ' || head[at] == '\t') return refuse(400, "malformed header line");
    }
    at = next;
  }
}

// The head with every line ending in CRLF, as Beast reads it.
std::string with_crlf(std::string_view head) {
  std::string out;
  out.reserve(head.size() + 64);
  for (std::size_t i = 0; i < head.size(); ++i) {
    if (head[i] == '\n' && (i == 0 || head[i - 1] != '\r')) out += '\r';
    out += head[i];
  }
  return out;
}

std::string beast_refusal(const boost::beast::error_code& ec) {
  if (ec == http::error::bad_method) return "malformed method";
  if (ec == http::error::bad_target) return "malformed request target";
  if (ec == http::error::bad_version) return "malformed HTTP version";
  if (ec == http::error::bad_field) return "malformed header line";
  if (ec == http::error::bad_value) return "malformed header value";
  if (ec == http::error::bad_content_length) return "malformed Content-Length";
  if (ec == http::error::bad_transfer_encoding) return "malformed Transfer-Encoding";
  return "malformed request";
}

bool is_hex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// uri-host [ ":" port ] (RFC 9110 section 7.2); empty is allowed.
bool is_valid_host(std::string_view host) {
  std::size_t at = 0;
  if (!host.empty() && host.front() == '[') {
    const std::size_t close = host.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    for (char c : host.substr(1, close - 1))
      if (!is_hex(c) && c != ':' && c != '.') return false;
    at = close + 1;
  } else {
    for (; at < host.size() && host[at] != ':'; ++at) {
      const char c = host[at];
      if (c == '%') {
        if (at + 2 >= host.size() || !is_hex(host[at + 1]) || !is_hex(host[at + 2])) return false;
        at += 2;
      } else if (!std::isalnum(static_cast<unsigned char>(c)) &&
                 std::string_view("-._~!$&'()*+,;=").find(c) == std::string_view::npos) {
        return false;
      }
    }
  }
  if (at == host.size()) return true;
  if (host[at] != ':') return false;
  return std::all_of(host.begin() + static_cast<std::ptrdiff_t>(at) + 1, host.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

bool starts_with_ignoring_case(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(),
                    [](char p, char t) { return p == std::tolower(static_cast<unsigned char>(t)); });
}

// The origin-form part ("/path?query") of a request target, or nothing when
// the target is not one the server takes: origin-form, or absolute-form
// (which proxies send and every server must accept, RFC 9112 section 3.2.2).
std::optional<std::string_view> origin_part(std::string_view target) {
  if (!target.empty() && target.front() == '/') return target;
  std::size_t scheme = 0;
  if (starts_with_ignoring_case(target, "http://")) scheme = 7;
  else if (starts_with_ignoring_case(target, "https://")) scheme = 8;
  else return std::nullopt;
  const std::string_view rest = target.substr(scheme);
  const std::size_t path = rest.find_first_of("/?");
  const std::string_view authority = rest.substr(0, path);
  // No user information (deprecated, and a way to mislead a reader of logs).
  if (authority.empty() || !is_valid_host(authority)) return std::nullopt;
  if (path == std::string_view::npos) return std::string_view("/");
  return rest.substr(path);  // "?q" alone means the path "/"
}

// The version that ends a request line, as 10 * major + minor, or -1 when
// it is not "HTTP/d.d" (Beast refuses that).
int line_version(std::string_view line) {
  if (line.size() < 9 || line[line.size() - 9] != ' ') return -1;
  const std::string_view v = line.substr(line.size() - 8);
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (!v.starts_with("HTTP/") || !digit(v[5]) || v[6] != '.' || !digit(v[7])) return -1;
  return 10 * (v[5] - '0') + (v[7] - '0');
}

// Beast reads HTTP/1.0 and 1.1 only. A later 1.x is read as 1.1 (RFC 9110
// section 6.2): the head is given to Beast with its minor version made 1.
// Another major version is not served (505). Returns the refusal, if any.
std::optional<ParsedRequest> check_version(std::string_view request_line, std::string& head, bool& copied,
                                           std::string_view& beast_head) {
  const int version = line_version(request_line);
  if (version < 0) return std::nullopt;
  if (version < 10 || version >= 20) return bad(505, "only HTTP/1.0 and HTTP/1.1 are served");
  if (version > 11) {
    if (!copied) head = std::string(beast_head);
    copied = true;
    head[request_line.size() - 1] = '1';
    beast_head = head;
  }
  return std::nullopt;
}

// The request line alone, as a head: Beast checks its grammar, so that a
// malformed one is refused before the rest of the head arrives.
ParsedRequest check_request_line(std::string_view line) {
  std::string head(line);
  head += "\r\nHost: x\r\n\r\n";
  std::string_view beast_head = head;
  bool copied = true;
  if (auto refusal = check_version(line, head, copied, beast_head)) return *refusal;
  http::request_parser<http::empty_body> parser;
  parser.header_limit(std::numeric_limits<std::uint32_t>::max());
  boost::beast::error_code ec;
  parser.put(boost::asio::const_buffer(beast_head.data(), beast_head.size()), ec);
  if (ec) return bad(400, beast_refusal(ec));
  return {};
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The last comma-separated entry of the last field line of name.
std::string_view last_entry(const http::request<http::empty_body>& message, std::string_view name) {
  const auto lines = message.equal_range(boost::beast::string_view(name.data(), name.size()));
  std::string_view last;
  for (auto it = lines.first; it != lines.second; ++it) last = std::string_view(it->value().data(), it->value().size());
  const std::size_t comma = last.rfind(',');
  return trim(comma == std::string_view::npos ? last : last.substr(comma + 1));
}

// The node of a Forwarded for= parameter (RFC 7239): an address, quoted,
// IPv6 in brackets, either with a port.
std::optional<std::string> forwarded_node(std::string_view element) {
  while (!element.empty()) {
    const std::size_t semicolon = element.find(';');
    std::string_view pair = trim(element.substr(0, semicolon));
    element = semicolon == std::string_view::npos ? std::string_view() : element.substr(semicolon + 1);
    if (pair.size() < 4 || !starts_with_ignoring_case(pair, "for=")) continue;
    std::string_view node = pair.substr(4);
    if (node.size() >= 2 && node.front() == '"' && node.back() == '"') node = node.substr(1, node.size() - 2);
    if (node.starts_with('[')) return canonical_address(node.substr(1, node.find(']') - 1));
    if (const auto v4 = canonical_address(node.substr(0, node.find(':')))) return v4;
    return canonical_address(node);
  }
  return std::nullopt;
}

std::string forwarded_client(const http::request<http::empty_body>& message) {
  if (message.find("X-Forwarded-For") != message.end())
    return canonical_address(last_entry(message, "X-Forwarded-For")).value_or("");
  if (message.find("Forwarded") != message.end()) return forwarded_node(last_entry(message, "Forwarded")).value_or("");
  return {};
}

}  // namespace

std::optional<std::string> canonical_address(std::string_view text) {
  if (text.empty() || text.size() >= INET6_ADDRSTRLEN) return std::nullopt;
  const std::string z(text);
  unsigned char bytes[16];
  char out[INET6_ADDRSTRLEN];
  if (inet_pton(AF_INET, z.c_str(), bytes) == 1 && inet_ntop(AF_INET, bytes, out, sizeof out)) return out;
  if (inet_pton(AF_INET6, z.c_str(), bytes) == 1 && inet_ntop(AF_INET6, bytes, out, sizeof out)) return out;
  return std::nullopt;
}

ParsedRequest parse_request(std::string_view received, const HttpLimits& limits) {
  std::string_view rest = received;
  // Empty lines before a request are allowed (some clients send one after a body).
  for (int skipped = 0; skipped < 4; ++skipped) {
    if (rest.starts_with("\r\n")) rest.remove_prefix(2);
    else if (rest.starts_with("\n")) rest.remove_prefix(1);
    else break;
  }
  const HeadFrame frame = frame_head(rest, limits);
  if (frame.outcome == HeadFrame::Outcome::Bad) return frame.refusal;
  if (frame.outcome == HeadFrame::Outcome::Incomplete) {
    if (frame.request_line != std::string_view::npos) return check_request_line(rest.substr(0, frame.request_line));
    return {};
  }
  const std::string_view head = rest.substr(0, frame.size);
  std::string copy = frame.bare_lf ? with_crlf(head) : std::string();
  bool copied = frame.bare_lf;
  std::string_view beast_head = copied ? std::string_view(copy) : head;
  if (auto refusal = check_version(head.substr(0, frame.request_line), copy, copied, beast_head)) return *refusal;

  http::request_parser<http::empty_body> parser;
  parser.header_limit(std::numeric_limits<std::uint32_t>::max());  // frame_head holds the limits
  // A body is refused by the caller, whatever its length. (Not boost::none:
  // Boost 1.74 then takes every length as over the limit.)
  parser.body_limit(std::numeric_limits<std::uint64_t>::max());
  boost::beast::error_code ec;
  parser.put(boost::asio::const_buffer(beast_head.data(), beast_head.size()), ec);
  if (ec || !parser.is_header_done()) return bad(400, beast_refusal(ec));
  const auto& message = parser.get();

  HttpRequest request;
  request.http_1_0 = message.version() == 10;
  request.method = std::string(message.method_string());

  const std::string_view target(message.target().data(), message.target().size());
  std::optional<std::string_view> origin = origin_part(target);
  if (!origin && target == "*" && request.method != "GET") origin = "/";  // asterisk-form: answered 405
  if (!origin) return bad(400, "malformed request target");

  // Exactly one Host in HTTP/1.1, at most one in 1.0, and a valid one (RFC 9112 section 3.2).
  const auto hosts = message.equal_range(http::field::host);
  const auto host_count = std::distance(hosts.first, hosts.second);
  if (host_count > 1) return bad(400, "more than one Host field");
  if (host_count == 0 && !request.http_1_0) return bad(400, "an HTTP/1.1 request needs a Host field");
  if (host_count == 1) {
    const auto value = hosts.first->value();
    if (!is_valid_host(std::string_view(value.data(), value.size()))) return bad(400, "malformed Host field");
  }

  const std::size_t question = origin->find('?');
  auto path = question == 0 ? std::optional<std::string>("/") : percent_decode(origin->substr(0, question), false);
  if (!path) return bad(400, "the path has a bad % escape");
  request.path = std::move(*path);
  if (question != std::string_view::npos) request.query = std::string(origin->substr(question + 1));

  // "close" wins over "keep-alive"; without either, HTTP/1.1 keeps the connection and 1.0 does not.
  bool asked_close = false;
  bool asked_keep_alive = false;
  const auto connection = message.equal_range(http::field::connection);
  for (auto it = connection.first; it != connection.second; ++it) {
    http::token_list tokens(it->value());  // exists() is not const in Boost 1.74
    asked_close = asked_close || tokens.exists("close");
    asked_keep_alive = asked_keep_alive || tokens.exists("keep-alive");
  }
  request.keep_alive = !asked_close && (asked_keep_alive || !request.http_1_0);
  request.forwarded_for = forwarded_client(message);
  const auto length = parser.content_length();
  request.has_body = (length && *length > 0) || parser.chunked() ||
                     message.find(http::field::transfer_encoding) != message.end();

  ParsedRequest p;
  p.outcome = ParsedRequest::Outcome::Complete;
  p.request = std::move(request);
  p.consumed = static_cast<std::size_t>(rest.data() - received.data()) + frame.size;
  return p;
}

}  // namespace puzzle_server
