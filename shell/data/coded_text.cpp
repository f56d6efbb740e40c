/*
 * Turns JSON values and numbers into text and text back into numbers. The number parsers share one
 * template that trims, drops a plus sign and then demands that the whole remaining text is one
 * number. Failure comes back as an empty optional, not as an exception, so a caller can skip the
 * value.
 */
#include "shell/data/coded_text.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <system_error>

namespace coded_text {

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(spaces);
    return text.substr(first, last - first + 1);
}

// from_chars takes a '-' but no '+'; a '+' must not be followed by another sign.
template <class T>
std::optional<T> parse(std::string_view text) {
    text = trimmed(text);
    // "+5" becomes "5", while "+-5" keeps its plus, at which from_chars then fails; dropping it
    // would let "+-5" read as -5.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text: "12a" stops after "12" and gives nothing.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars accepts "inf" and "nan" as floating values, so they are refused here.
        if (!std::isfinite(value)) return std::nullopt;
    }
    return value;
}

template <class T>
std::string shortest(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::optional<std::string> TextOf(const nlohmann::json& value) {
    if (value.is_null()) return std::nullopt;
    if (value.is_string()) return value.get<std::string>();
    // Invalid UTF-8 inside a nested string is replaced, where the default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<int> ParseInt(std::string_view text) { return parse<int>(text); }
std::optional<float> ParseFloat(std::string_view text) { return parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return parse<double>(text); }

std::string Format(int value) { return std::to_string(value); }
std::string Format(float value) { return shortest(value); }
std::string Format(double value) { return shortest(value); }

}  // namespace coded_text
