#pragma once
// The 数字连线 stage file "SZLX/Stage/Stage<n>": one JSON object with
// "xcount" (columns), "ycount" (rows) and "value" (xcount × ycount entries,
// row-major: −1 a hole, 0 a start cell, 1 or more a number). Every number may
// be a JSON number or a numeric string. The format is described in README.md.
#include "games/szlx/rules.h"

#include <optional>
#include <string>

namespace szlx {

// Reads a stage text; nullopt with `error` set (a sentence naming what is
// wrong) when it does not decode, lacks a member, has a size outside
// 1..kMaxSide, a "value" of another length than xcount × ycount or an entry
// that is no 32-bit integer.
std::optional<Stage> ParseStage(const std::string& text, std::string& error);

// The stage as JSON text ParseStage reads back; one grid row a line.
std::string WriteStage(const Stage& stage);

// "12", " -1", 7 → the number; nullopt for anything that is no 32-bit integer.
std::optional<int> ParseEntry(const std::string& text);

}  // namespace szlx
