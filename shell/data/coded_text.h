#pragma once
// The text rules DataCoder reads and writes by: a value's text form, and
// parsing that text back into a number. Kept apart so they can be tested
// on their own.
#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace coded_text {

// A JSON string as it is, any other value as its compact JSON text; nothing
// for null.
std::optional<std::string> TextOf(const nlohmann::json& value);

// Decimal texts, with optional surrounding ASCII spaces and a leading sign;
// nothing when the whole text is not one number of the type (out of range,
// or not finite, included).
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest decimal texts that read back as the same value.
std::string Format(int value);
std::string Format(float value);
std::string Format(double value);

}  // namespace coded_text
