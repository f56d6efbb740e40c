/*
 * Ranks two results and encodes that ranking as an integer or hex text that sorts best first.
 */
#include "result_order.hpp"

#include <cstdio>

namespace puzzle_server {

bool is_nothing_to_report(const Result& r) { return r.value1 == 0 && r.value2 == 0; }

bool is_better(const Result& a, const Result& b) {
  if (a.value1 != b.value1) return a.value1 > b.value1;
  return a.value2 < b.value2;
}

// On a tie the stored result stays.
Result merge_results(const Result& stored, const Result& submitted) {
  if (is_nothing_to_report(submitted)) return stored;
  if (is_nothing_to_report(stored)) return submitted;
  return is_better(submitted, stored) ? submitted : stored;
}

// For (3, 5) the halves are 0x7ffffffc and 5, giving 7ffffffc00000005; (4, 9) gives
// 7ffffffb00000009, which sorts earlier.
std::uint64_t order_key(const Result& r) {
  // value1 is inverted so that a larger value1 gives a smaller key.
  const auto high = static_cast<std::uint64_t>(INT32_MAX - r.value1);
  const auto low = static_cast<std::uint64_t>(static_cast<std::uint32_t>(r.value2));
  return (high << 32) | low;
}

std::string order_prefix(const Result& r) {
  char text[17];
  // Zero padding keeps text order equal to numeric order.
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(order_key(r)));
  return std::string(text, 16);
}

}  // namespace puzzle_server
