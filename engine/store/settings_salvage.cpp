#include "engine/store/settings_salvage.h"

#include "engine/core/log.h"

#include <fmt/format.h>

namespace engine::settings_salvage {

namespace {

// Finds the extent of each JSON value without judging its content: strings
// run to their closing quote whatever bytes they hold, so a damaged value
// still ends where it should.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text_(text) {}

    bool atEnd() {
        skipSpace();
        return at_ == text_.size();
    }
    bool take(char c) {
        skipSpace();
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }
    // A string, quotes included; nothing when it has no end.
    std::optional<std::string_view> string() {
        skipSpace();
        const std::size_t start = at_;
        if (!skipString()) return std::nullopt;
        return text_.substr(start, at_ - start);
    }
    // Any value: a string, an object or array with what it nests, or a bare
    // word (number, literal, or damage such as NaN) up to the next separator.
    std::optional<std::string_view> value() {
        skipSpace();
        const std::size_t start = at_;
        if (at_ >= text_.size()) return std::nullopt;
        const char c = text_[at_];
        if (c == '"') {
            if (!skipString()) return std::nullopt;
        } else if (c == '{' || c == '[') {
            if (!skipNested()) return std::nullopt;
        } else {
            while (at_ < text_.size() && !isSeparator(text_[at_])) ++at_;
            if (at_ == start) return std::nullopt;
        }
        return text_.substr(start, at_ - start);
    }

private:
    static bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
    static bool isSeparator(char c) { return isSpace(c) || c == ',' || c == '}' || c == ']' || c == ':'; }
    void skipSpace() {
        while (at_ < text_.size() && isSpace(text_[at_])) ++at_;
    }
    bool skipString() {
        if (at_ >= text_.size() || text_[at_] != '"') return false;
        for (++at_; at_ < text_.size(); ++at_) {
            if (text_[at_] == '\\') ++at_;
            else if (text_[at_] == '"') {
                ++at_;
                return true;
            }
        }
        return false;
    }
    bool skipNested() {
        int depth = 0;
        while (at_ < text_.size()) {
            const char c = text_[at_];
            if (c == '"') {
                if (!skipString()) return false;
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') ++depth;
            else if ((c == '}' || c == ']') && --depth == 0) return true;
        }
        return false;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

// A key as it stands in the file (quotes included), for the log: a byte that
// is no UTF-8 is shown as \xNN.
std::string shown(std::string_view quoted) {
    if (settings_format::isValidUtf8(quoted)) return std::string(quoted);
    std::string out;
    for (char c : quoted) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80) out += fmt::format("\\x{:02x}", b);
        else out += c;
    }
    return out;
}

}  // namespace

std::optional<Salvaged> salvage(std::string_view text, std::string_view source) {
    Scanner scan(text);
    Salvaged result;
    if (!scan.take('{')) return std::nullopt;
    if (!scan.take('}')) {
        do {
            const auto key = scan.string();
            if (!key || !scan.take(':')) return std::nullopt;
            const auto value = scan.value();
            if (!value) return std::nullopt;

            std::string why;
            bool unreadable = false;
            const auto name = settings_format::decodeValue(*key, why, unreadable);
            const std::string* keyText = name ? std::get_if<std::string>(&*name) : nullptr;
            if (!keyText) {
                result.lost.push_back({shown(*key), std::nullopt});
                continue;
            }
            if (auto member = settings_format::decodeValue(*value, why, unreadable)) {
                // A later member of the same name wins, as in a good file.
                std::erase_if(result.lost, [&](const Salvaged::Lost& l) { return l.key == *keyText; });
                result.values.insert_or_assign(*keyText, std::move(*member));
            } else if (unreadable) {
                result.values.erase(*keyText);
                result.lost.push_back({shown(*key), *keyText});
            } else {
                log().warn("settings file {}: key \"{}\" skipped ({})", source, *keyText, why);
            }
        } while (scan.take(','));
        if (!scan.take('}')) return std::nullopt;
    }
    if (!scan.atEnd()) return std::nullopt;
    return result;
}

}  // namespace engine::settings_salvage
