#pragma once
// The decoded query string of a request, field name → values, in any order.
#include <map>
#include <optional>
#include <string>

namespace puzzle_server {

using QueryFields = std::multimap<std::string, std::string>;

class ValidationError;

// The one value of field name, or nothing when absent. A field given more
// than once is ambiguous and throws ValidationError.
std::optional<std::string> single_field(const QueryFields& fields, const std::string& name);

}  // namespace puzzle_server
