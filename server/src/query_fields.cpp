#include "query_fields.hpp"

#include "validation.hpp"

namespace puzzle_server {

std::optional<std::string> single_field(const QueryFields& fields, const std::string& name) {
  auto [first, last] = fields.equal_range(name);
  if (first == last) return std::nullopt;
  if (std::next(first) != last) throw ValidationError("field '" + name + "' is given more than once");
  return first->second;
}

}  // namespace puzzle_server
