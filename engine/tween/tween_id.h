#pragma once
// The id a tween or sequence is tagged with so a group can be ended together
// (Tweens::kill). An id is a text or an integer; "5" and 5 are different ids.
// The empty id tags nothing and matches nothing.
#include <string>
#include <variant>

namespace engine {

class TweenId {
public:
    TweenId() = default;
    TweenId(std::string text) : value_(std::move(text)) {}
    TweenId(const char* text) : value_(std::string(text ? text : "")) {}
    TweenId(long long number) : value_(number) {}
    TweenId(int number) : value_(static_cast<long long>(number)) {}

    bool empty() const { return std::holds_alternative<std::monostate>(value_); }
    bool operator==(const TweenId&) const = default;
    // For log lines.
    std::string describe() const {
        if (auto* s = std::get_if<std::string>(&value_)) return "\"" + *s + "\"";
        if (auto* n = std::get_if<long long>(&value_)) return std::to_string(*n);
        return "(none)";
    }

private:
    std::variant<std::monostate, std::string, long long> value_;
};

}  // namespace engine
