#pragma once
// The 异行谜盘 stage file: one JSON object {"row": X, "col": Y, "maps": [...],
// "nums": [...]}, "row" the number of columns and "col" the number of rows;
// entry k of "maps" and "nums" is cell [k div Y, k mod Y]. Values are read
// through their text form as 32-bit integers, so numbers and numeric strings
// both do; lists shorter than X × Y leave the other cells 0. Engine-free: the
// scene, the tools, the tests and the fuzzer read and write stages with it.
//
// Refused, with a sentence saying why: text that is no JSON object, a missing
// member, a value that is no 32-bit integer, a size outside 1..16 (a size of
// 0 or less would leave a board that can never be played; a huge one would
// exhaust memory), and a list with more entries than the board has cells.
// The stage rule (IsWellFormed) is not enforced here: loading takes any board.
#include "games/yxmp/rules.h"

#include <optional>
#include <string>
#include <string_view>

namespace yxmp {

std::optional<StageData> ParseStage(const std::string& text, std::string& error);
// The file text of a stage: "row", "col", then "maps" and "nums" as integers.
std::string WriteStage(const StageData& stage);
// "12", " -3 ", "+4" → the number; nullopt unless the text is an optional
// sign and digits (spaces around allowed) within the 32-bit range.
std::optional<int> ParseInt32(std::string_view text);

}  // namespace yxmp
