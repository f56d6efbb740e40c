/*
 * Turns a raw query string into a multimap of decoded names and values. parse_query cuts the text
 * at '&' and '=' first and decodes the pieces afterwards, so an escaped %26 or %3D stays data
 * instead of acting as a separator. A malformed escape is nullopt from percent_decode and becomes
 * a ValidationError in parse_query. Repeated names pass through parsing and are refused only when
 * single_field looks them up.
 */
#include "query_fields.hpp"

#include "validation.hpp"

namespace puzzle_server {

namespace {
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+' && plus_is_space) {
      out += ' ';
    } else if (c != '%') {
      out += c;
    } else {
      // Both digits must lie inside the text, so "%4" at the end is refused; "%41" gives 4 * 16 +
      // 1 = 65, 'A'.
      const int high = i + 1 < text.size() ? hex_digit(text[i + 1]) : -1;
      const int low = i + 2 < text.size() ? hex_digit(text[i + 2]) : -1;
      if (high < 0 || low < 0) return std::nullopt;
      out += static_cast<char>(high * 16 + low);
      i += 2;
    }
  }
  return out;
}

QueryFields parse_query(std::string_view text) {
  QueryFields fields;
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view part = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    if (part.empty()) continue;
    const std::size_t eq = part.find('=');
    const std::string_view raw_name = part.substr(0, eq);
    const std::string_view raw_value = eq == std::string_view::npos ? std::string_view() : part.substr(eq + 1);
    auto name = percent_decode(raw_name, true);
    if (!name) throw ValidationError("a query field name has a bad % escape");
    // Tested on the raw text: a=b=c is refused, while a=b%3Dc yields the value b=c.
    if (raw_value.find('=') != std::string_view::npos)
      throw ValidationError("field '" + *name + "' has a second '=' in its value");
    auto value = percent_decode(raw_value, true);
    if (!value) throw ValidationError("field '" + *name + "' has a bad % escape");
    fields.emplace(std::move(*name), std::move(*value));
  }
  return fields;
}

std::optional<std::string> single_field(const QueryFields& fields, const std::string& name) {
  auto [first, last] = fields.equal_range(name);
  if (first == last) return std::nullopt;
  if (std::next(first) != last) throw ValidationError("field '" + name + "' is given more than once");
  return first->second;
}

}  // namespace puzzle_server
