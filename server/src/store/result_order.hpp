#pragma once
// How results compare and how they are encoded so that sorted structures
// keep the best result first.
#include <cstdint>
#include <string>

#include "leaderboard_types.hpp"

namespace puzzle_server {

// (0, 0) is what a game sends when it has nothing to report: never ranked,
// never replaces a stored result.
bool is_nothing_to_report(const Result& r);

// True when a is strictly better than b: larger value1, then smaller value2.
bool is_better(const Result& a, const Result& b);

// The result a record keeps after a submission: the better of the two,
// ignoring a (0, 0) submission.
Result merge_results(const Result& stored, const Result& submitted);

// A 64-bit key that sorts ascending from the best result to the worst.
// Both values are non-negative 32-bit integers, so the key is exact.
std::uint64_t order_key(const Result& r);

// The same order as 16 lower-case hex digits (for lexicographic sorted sets).
std::string order_prefix(const Result& r);

}  // namespace puzzle_server
