#include "engine/store/settings_format.h"

#include "engine/core/log.h"
#include "engine/core/utf8.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine::settings_format {

namespace {

using Json = nlohmann::json;

std::string quoted(const std::string& text) {
    // Keys and texts are checked when they are set, so "replace" never
    // triggers in practice; it only keeps a stray byte from throwing here.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Appends `text` as a JSON string, byte for byte what quoted() gives: only the
// quote, the backslash and control characters are escaped. The file is
// rewritten on every flush, so this runs once per key per flush and must not
// allocate per key. A text that is not UTF-8 takes the slow path.
void appendQuoted(std::string& out, const std::string& text) {
    const std::size_t start = out.size();
    out += '"';
    std::size_t copied = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const Utf8Step step = decodeUtf8(text, i);
            if (!step.valid) {
                out.resize(start);
                out += quoted(text);
                return;
            }
            i += step.length;
            continue;
        }
        if (c >= 0x20 && c != '"' && c != '\\') {
            ++i;
            continue;
        }
        out.append(text, copied, i - copied);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            static constexpr char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[c >> 4];
            out += hex[c & 0xF];
        }
        }
        copied = ++i;
    }
    out.append(text, copied, std::string::npos);
    out += '"';
}

std::optional<SettingsValue> toFloat(double d, std::string& why) {
    constexpr float largest = std::numeric_limits<float>::max();
    // The shortest text of the largest float ("3.4028235e+38") reads as a
    // double just above it; anything below the half-way point to the next
    // power of two still rounds to it. Checked before the cast, because
    // converting an out-of-range double to float is undefined.
    const double roundsToLargest = static_cast<double>(largest) + std::ldexp(1.0, 103);
    if (!std::isfinite(d) || std::fabs(d) >= roundsToLargest) {
        why = "float out of the 32-bit range";
        return std::nullopt;
    }
    if (std::fabs(d) > largest) return SettingsValue{d > 0 ? largest : -largest};
    return SettingsValue{static_cast<float>(d)};
}

// Converts one JSON member to a stored value; nothing when it has no usable type.
std::optional<SettingsValue> toValue(const Json& json, std::string& why) {
    switch (json.type()) {
    case Json::value_t::number_integer: {
        const auto n = json.get<std::int64_t>();
        if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) {
            why = "integer out of the 32-bit range";
            return std::nullopt;
        }
        return SettingsValue{static_cast<int>(n)};
    }
    case Json::value_t::number_unsigned: {
        const auto n = json.get<std::uint64_t>();
        if (n > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            why = "integer out of the 32-bit range";
            return std::nullopt;
        }
        return SettingsValue{static_cast<int>(n)};
    }
    case Json::value_t::number_float: {
        return toFloat(json.get<double>(), why);
    }
    case Json::value_t::string:
        return SettingsValue{json.get<std::string>()};
    default:
        why = std::string("unusable value type ") + json.type_name();
        return std::nullopt;
    }
}

}  // namespace

std::string formatFloat(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text(buffer, result.ptr);
    if (text.find_first_of(".eEni") == std::string::npos) text += ".0";
    return text;
}

std::string encode(const SettingsValues& values) {
    std::string out = "{";
    bool first = true;
    for (const auto& [key, value] : values) {
        out += first ? "\n  " : ",\n  ";
        first = false;
        appendQuoted(out, key);
        out += ": ";
        if (const int* i = std::get_if<int>(&value)) {
            char digits[16];
            out.append(digits, std::to_chars(digits, digits + sizeof digits, *i).ptr);
        } else if (const float* f = std::get_if<float>(&value)) {
            out += formatFloat(*f);
        } else {
            appendQuoted(out, std::get<std::string>(value));
        }
    }
    out += values.empty() ? "}\n" : "\n}\n";
    return out;
}

std::optional<SettingsValues> decode(std::string_view text, std::string_view source,
                                     std::string& error) {
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        // Not only syntax: a number too large for a double is out_of_range.
        error = e.what();
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = std::string("the top level is ") + json.type_name() + ", not an object";
        return std::nullopt;
    }
    SettingsValues values;
    for (const auto& [key, member] : json.items()) {
        std::string why;
        if (auto value = toValue(member, why)) {
            values.insert_or_assign(key, std::move(*value));
        } else {
            log().warn("settings file {}: key \"{}\" skipped ({})", source, key, why);
        }
    }
    return values;
}

std::optional<SettingsValue> decodeValue(std::string_view text, std::string& why, bool& unreadable) {
    unreadable = false;
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& e) {
        unreadable = true;
        why = e.what();
        return std::nullopt;
    }
    return toValue(json, why);
}

bool isValidUtf8(std::string_view text) {
    try {
        (void)Json(std::string(text)).dump();
        return true;
    } catch (const Json::type_error&) {
        return false;
    }
}

}  // namespace engine::settings_format
