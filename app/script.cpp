#include "app/script.h"

#include "app/program.h"
#include "app/scene_dump.h"
#include "app/gestures.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using engine::InputEvent;

struct VerbRule {
    const char* verb;
    std::size_t minArgs, maxArgs;
};
constexpr VerbRule kVerbs[] = {{"wait", 1, 1},       {"click", 1, 1}, {"drag", 4, 5}, {"key", 1, 1},
                               {"type", 1, 1},       {"screenshot", 1, 1}, {"dump", 1, 1}, {"quit", 0, 0}};

// Verbs whose one argument is the rest of the line.
bool takesWholeLine(const std::string& verb) { return verb == "click" || verb == "screenshot" || verb == "dump"; }

bool parseNumber(const std::string& s, double& out) {
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

bool ScriptRunner::load(const std::filesystem::path& file, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + file.string();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), error);
}

bool ScriptRunner::parse(const std::string& text, std::string& error) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        std::istringstream words(line.substr(start));
        Action action;
        action.line = number;
        words >> action.verb;
        if (action.verb == "type") {
            std::string rest;
            std::getline(words, rest);
            if (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
            action.args.push_back(rest);
        } else if (takesWholeLine(action.verb)) {
            // Scene paths and file names may hold spaces ("Btns Holder").
            std::string rest;
            std::getline(words, rest);
            std::size_t first = rest.find_first_not_of(" \t"), last = rest.find_last_not_of(" \t");
            if (first != std::string::npos) action.args.push_back(rest.substr(first, last - first + 1));
        } else {
            for (std::string w; words >> w;) action.args.push_back(w);
        }
        const VerbRule* rule = nullptr;
        for (const auto& r : kVerbs)
            if (action.verb == r.verb) rule = &r;
        if (!rule) {
            error = "script line " + std::to_string(number) + ": unknown action \"" + action.verb + "\"";
            return false;
        }
        if (action.args.size() < rule->minArgs || action.args.size() > rule->maxArgs) {
            error = "script line " + std::to_string(number) + ": wrong number of arguments for " + action.verb;
            return false;
        }
        double value;
        bool numeric = action.verb == "wait" || action.verb == "drag";
        for (const auto& a : action.args)
            if (numeric && !parseNumber(a, value)) {
                error = "script line " + std::to_string(number) + ": \"" + a + "\" is not a number";
                return false;
            }
        actions_.push_back(std::move(action));
    }
    return true;
}

bool ScriptRunner::start(Program& program, const Action& a) {
    auto where = [&](const std::string& why) {
        error_ = "script line " + std::to_string(a.line) + " (" + a.verb + "): " + why;
        return false;
    };
    engine::Runtime& runtime = program.runtime();
    float dt = static_cast<float>(program.options().dt);
    if (a.verb == "wait") {
        framesToWait_ = std::max(0L, std::lround(std::stod(a.args[0]) / dt));
    } else if (a.verb == "click") {
        std::string why;
        FrameInput tap = TapGesture(program.world(), runtime.viewport(), a.args[0], why);
        if (tap.empty()) return where(why);
        pending_.insert(pending_.end(), tap.begin(), tap.end());
    } else if (a.verb == "drag") {
        double v[5] = {0, 0, 0, 0, 0.3};
        for (std::size_t i = 0; i < a.args.size(); ++i) parseNumber(a.args[i], v[i]);
        engine::Vec2 from = runtime.referenceToScreen({static_cast<float>(v[0]), static_cast<float>(v[1])});
        engine::Vec2 to = runtime.referenceToScreen({static_cast<float>(v[2]), static_cast<float>(v[3])});
        FrameInput drag = DragGesture(from, to, std::lround(v[4] / dt));
        pending_.insert(pending_.end(), drag.begin(), drag.end());
    } else if (a.verb == "key" || a.verb == "type") {
        InputEvent e;
        e.kind = a.verb == "key" ? InputEvent::Kind::Key : InputEvent::Kind::Text;
        (a.verb == "key" ? e.key : e.text) = a.args[0];
        pending_.push_back({e});
    } else if (a.verb == "screenshot") {
        if (!runtime.screenshot(a.args[0])) return where("cannot write " + a.args[0]);
    } else if (a.verb == "dump") {
        std::ofstream out(a.args[0], std::ios::binary | std::ios::trunc);
        out << DumpScene(program.world(), runtime.viewport()).dump(2) << "\n";
        if (!out) return where("cannot write " + a.args[0]);
    } else if (a.verb == "quit") {
        program.world().requestQuit();
        finished_ = true;
    }
    return true;
}

ScriptRunner::Status ScriptRunner::beforeFrame(Program& program) {
    if (!error_.empty()) return Status::Failed;
    // Input due before this frame goes first; an action waits for it.
    if (!pending_.empty()) {
        for (const auto& e : pending_.front()) program.runtime().events().queue(e);
        pending_.pop_front();
        return Status::Running;
    }
    if (framesToWait_ > 0) {
        --framesToWait_;
        return Status::Running;
    }
    while (!finished_ && next_ < actions_.size()) {
        const Action& a = actions_[next_++];
        if (!start(program, a)) {
            std::cerr << "puzzles: " << error_ << "\n";
            return Status::Failed;
        }
        if (!pending_.empty()) return beforeFrame(program);
        if (framesToWait_ > 0) {
            --framesToWait_;
            return Status::Running;
        }
    }
    return Status::Finished;
}
