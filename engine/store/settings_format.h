#pragma once
// The text form of the settings store: one JSON object, key -> value.
// Integers are JSON integers, floats always carry a fraction or an exponent
// (so 2.0f reads back as a float, not an integer), texts are JSON strings.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// A stored value keeps its type: a read of another type sees the default.
using SettingsValue = std::variant<int, float, std::string>;
using SettingsValues = std::map<std::string, SettingsValue, std::less<>>;

namespace settings_format {

// The file text for `values`, one member a line, keys in byte order.
std::string encode(const SettingsValues& values);

// Parses a file's text. Returns nothing and sets `error` when the text is not
// a JSON object (not JSON, truncated, not UTF-8, another top-level type).
// Members of an unusable type (null, bool, array, object, a number out of
// range) are skipped with a warning naming `source`.
std::optional<SettingsValues> decode(std::string_view text, std::string_view source,
                                     std::string& error);

// One JSON value's text (a member's value, or a key with its quotes) as a
// stored value. Nothing when it does not read as JSON (`unreadable` set:
// a stray byte, NaN, a lone surrogate) or has an unusable type (`why` says which).
std::optional<SettingsValue> decodeValue(std::string_view text, std::string& why, bool& unreadable);

// Whether a key or text can be written to the file and read back unchanged.
bool isValidUtf8(std::string_view text);

// A float as the file writes it: shortest round-trip form, with ".0" added
// when it would otherwise read as an integer.
std::string formatFloat(float value);

}  // namespace settings_format
}  // namespace engine
