/*
 * Turns script text into actions, line by line, stopping at the first bad line. ParseScript cuts
 * out a line and its verb and gives LineReader the remainder, which checks the arguments and fills
 * the action in place. Faults travel as text: the helpers leave a reason in why_, read() returns
 * it, and ParseScript puts the line number in front. The string views point into the caller's
 * text, which must outlive the parse; what an action keeps is copied into its own strings.
 */
#include "app/script_parser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

namespace {

using Verb = ScriptAction::Verb;

struct VerbName {
    Verb verb;
    const char* name;
};
constexpr VerbName kVerbs[] = {{Verb::Wait, "wait"},     {Verb::Click, "click"},           {Verb::Drag, "drag"},
                               {Verb::Stroke, "stroke"}, {Verb::Key, "key"},               {Verb::Type, "type"},
                               {Verb::Screenshot, "screenshot"}, {Verb::Dump, "dump"}, {Verb::Quit, "quit"}};

constexpr std::string_view kBlank = " \t";

std::string_view trimBlanks(std::string_view s) {
    std::size_t first = s.find_first_not_of(kBlank);
    // Past this test a non-blank character exists, so the search from the back finds one too and
    // the length is at least 1.
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kBlank) - first + 1);
}

std::vector<std::string_view> splitWords(std::string_view s) {
    std::vector<std::string_view> out;
    for (std::size_t at = s.find_first_not_of(kBlank); at != std::string_view::npos;
         at = s.find_first_not_of(kBlank, at)) {
        // The last word has no blank after it, so its end is the text's size; the next search then
        // finds nothing and ends the loop. Runs of blanks yield no empty words.
        std::size_t end = std::min(s.find_first_of(kBlank, at), s.size());
        out.push_back(s.substr(at, end - at));
        at = end;
    }
    return out;
}

// Reads one line's action; on a bad line returns the reason (without the line number).
class LineReader {
public:
    // An unknown verb can't be returned from here, so its reason waits in why_ for read(), which
    // checks verb_ before anything else.
    LineReader(std::string_view verbWord, std::string_view rest, ScriptAction& action)
        : rest_(rest), args_(splitWords(rest)), action_(action) {
        for (const auto& v : kVerbs)
            if (verbWord == v.name) verb_ = v.verb;
        if (!verb_) why_ = "unknown action \"" + std::string(verbWord) + "\"";
        else action_.verb = *verb_;
    }

    // The reason the line is bad, or "" when the action is read.
    std::string read() {
        if (!verb_) return why_;
        switch (*verb_) {
        case Verb::Wait:
            if (args_.size() != 1) return wrongCount();
            seconds(args_[0]);
            break;
        case Verb::Click:
        case Verb::Screenshot:
        case Verb::Dump:
            // Scene paths and file names may hold spaces ("Btns Holder").
            action_.text = std::string(trimBlanks(rest_));
            if (action_.text.empty()) return wrongCount();
            break;
        // No count is checked: a bare "type" gives an empty text, and trailing blanks are kept.
        case Verb::Type:
            // The text as typed: only the one space after the verb goes.
            action_.text = std::string(!rest_.empty() && rest_.front() == ' ' ? rest_.substr(1) : rest_);
            break;
        case Verb::Key:
            if (args_.size() != 1) return wrongCount();
            action_.text = std::string(args_[0]);
            break;
        case Verb::Quit:
            if (!args_.empty()) return wrongCount();
            break;
        case Verb::Drag:
            if (args_.size() != 4 && args_.size() != 5) return wrongCount();
            points(0, 4);
            if (args_.size() == 5) seconds(args_[4]);
            else action_.seconds = kDefaultDragSeconds;
            break;
        case Verb::Stroke:
            // One word for the seconds plus two for each point makes the count odd, and two points
            // make it at least 5. Six words would leave an X without its Y.
            if (args_.size() < 5 || args_.size() % 2 == 0)
                return "stroke takes SECONDS and then two or more points X Y (got " + std::to_string(args_.size()) +
                       " numbers)";
            seconds(args_[0]);
            points(1, args_.size());
            break;
        }
        // Empty unless seconds() or points() left a reason on the way.
        return why_;
    }

private:
    std::string wrongCount() const { return std::string("wrong number of arguments for ") + ToString(*verb_); }

    std::optional<double> number(std::string_view word) {
        // The first fault wins: once a reason is set, later words are not read and can't overwrite
        // it.
        if (!why_.empty()) return std::nullopt;
        double value = 0;
        // from_chars ignores the locale and stops at the first character that doesn't fit, so
        // "1.5s" ends before the s and fails the end test below. It also accepts "inf" and "nan",
        // which is why the value must be finite as well.
        auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (ec == std::errc::result_out_of_range) why_ = "\"" + std::string(word) + "\" is out of range";
        else if (ec != std::errc{} || end != word.data() + word.size() || !std::isfinite(value))
            why_ = "\"" + std::string(word) + "\" is not a number";
        if (!why_.empty()) return std::nullopt;
        return value;
    }

    void seconds(std::string_view word) {
        std::optional<double> s = number(word);
        if (!s) return;
        if (*s < 0 || *s > kMaxSeconds) {
            why_ = std::string(ToString(*verb_)) + " takes 0 to " + std::to_string(static_cast<long>(kMaxSeconds)) +
                   " seconds (got " + std::string(word) + ")";
            return;
        }
        action_.seconds = *s;
    }

    void points(std::size_t from, std::size_t to) {
        // Takes the words in pairs from `from` up to but not including `to`: a stroke of 7 words
        // calls points(1, 7) and reads pairs at 1, 3 and 5.
        for (std::size_t i = from; i + 1 < to; i += 2) {
            std::optional<double> x = number(args_[i]), y = number(args_[i + 1]);
            if (!x || !y) return;
            // Checked as doubles, before the narrowing to float, and each paired with its word so
            // the message can quote the script.
            for (auto [v, word] : {std::pair{*x, args_[i]}, std::pair{*y, args_[i + 1]}})
                if (std::abs(v) > kMaxCoordinate) {
                    why_ = "coordinate " + std::string(word) + " is off the screen by far (at most " +
                           std::to_string(static_cast<long>(kMaxCoordinate)) + " either way)";
                    return;
                }
            action_.points.push_back({static_cast<float>(*x), static_cast<float>(*y)});
        }
    }

    std::string_view rest_;
    std::vector<std::string_view> args_;
    ScriptAction& action_;
    std::optional<Verb> verb_;
    std::string why_;
};

}  // namespace

const char* ToString(ScriptAction::Verb verb) {
    for (const auto& v : kVerbs)
        if (v.verb == verb) return v.name;
    return "?";
}

ParsedScript ParseScript(std::string_view text) {
    ParsedScript script;
    int number = 0;
    // With <=, a text ending in a newline has one more, empty line, which is skipped; at then
    // passes the size and the loop ends.
    for (std::size_t at = 0; at <= text.size();) {
        std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // Counted before blank and comment lines are skipped, so the number matches the one an
        // editor shows.
        ++number;
        // Drops the carriage return of a Windows line ending, which would otherwise stick to the
        // last word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::size_t start = line.find_first_not_of(kBlank);
        if (start == std::string_view::npos || line[start] == '#') continue;
        line.remove_prefix(start);
        std::size_t verbEnd = std::min(line.find_first_of(kBlank), line.size());
        ScriptAction action;
        action.line = number;
        // The second part keeps the blank after the verb, because type has to remove exactly one
        // space itself.
        std::string why = LineReader(line.substr(0, verbEnd), line.substr(verbEnd), action).read();
        if (!why.empty()) {
            script.error = "script line " + std::to_string(number) + ": " + why;
            // All or nothing: the good lines before the bad one are dropped too.
            script.actions.clear();
            return script;
        }
        script.actions.push_back(std::move(action));
    }
    return script;
}
