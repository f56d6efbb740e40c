#pragma once
// The decoded query string of a request, field name → values, in any order.
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace puzzle_server {

using QueryFields = std::multimap<std::string, std::string>;

class ValidationError;

// Splits "a=1&b=%E6%B7" into fields. Names and values are percent-decoded
// (%XX with two hex digits; '+' is a space). Throws ValidationError for a bad
// escape (including the non-standard %uXXXX, which is never decoded) and for
// a value holding a second '='. Empty parts ("a=1&&b=2") are skipped. Every
// copy of a repeated field is kept, so single_field can refuse it.
QueryFields parse_query(std::string_view text);

// Decodes %XX escapes (and '+' as a space when plus_is_space); nothing when
// an escape is malformed.
std::optional<std::string> percent_decode(std::string_view text, bool plus_is_space);

// The one value of field name, or nothing when absent. A field given more
// than once is ambiguous, whether the copies agree or not, and throws
// ValidationError.
std::optional<std::string> single_field(const QueryFields& fields, const std::string& name);

}  // namespace puzzle_server
