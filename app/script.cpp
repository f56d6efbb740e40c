/*
 * Feeds a parsed script into the program, one call of beforeFrame for each frame. A call first
 * sends input still pending from a gesture, then counts down a wait, and once both are spent
 * starts further actions, running on through those that need no frame until one does. Between
 * calls next_ marks the place in the script, while error_ makes a failure final.
 */
#include "app/script.h"

#include "app/program.h"
#include "app/scene_dump.h"

#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>

namespace {

using engine::InputEvent;
using Verb = ScriptAction::Verb;

// Frames a duration lasts; the parser has bounded the seconds to a day.
long framesFor(double seconds, double dt) { return dt > 0 ? std::lround(seconds / dt) : 0; }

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

bool ScriptRunner::parse(std::string_view text, std::string& error) {
    ParsedScript script = ParseScript(text);
    if (!script.ok()) {
        error = script.error;
        return false;
    }
    // Appends, so a second script queues behind the first; a failed parse leaves the queue
    // untouched.
    actions_.insert(actions_.end(), script.actions.begin(), script.actions.end());
    return true;
}

bool ScriptRunner::start(Program& program, const ScriptAction& a) {
    auto where = [&](const std::string& why) {
        error_ = "script line " + std::to_string(a.line) + " (" + ToString(a.verb) + "): " + why;
        return false;
    };
    engine::Runtime& runtime = program.runtime();
    const double dt = program.options().dt;
    switch (a.verb) {
    // Rounds to whole frames: at 30 frames per second 0.5 s is 15 frames, and 0.01 s is none, so
    // the next action follows at once.
    case Verb::Wait: framesToWait_ = framesFor(a.seconds, dt); break;
    case Verb::Click: {
        std::string why;
        gesture_ = TapGesture(program.world(), runtime.viewport(), a.text, why);
        if (!gesture_) return where(why);
        break;
    }
    case Verb::Drag:
    case Verb::Stroke: {
        std::vector<engine::Vec2> points;
        for (engine::Vec2 p : a.points) points.push_back(runtime.referenceToScreen(p));
        gesture_ = StrokeGesture(std::move(points), framesFor(a.seconds, dt));
        break;
    }
    case Verb::Key:
    case Verb::Type: {
        InputEvent e;
        e.kind = a.verb == Verb::Key ? InputEvent::Kind::Key : InputEvent::Kind::Text;
        (a.verb == Verb::Key ? e.key : e.text) = a.text;
        gesture_ = Gesture::Once({e});
        break;
    }
    case Verb::Screenshot:
        if (!runtime.screenshot(a.text)) return where("cannot write " + a.text);
        break;
    case Verb::Dump: {
        std::ofstream out(a.text, std::ios::binary | std::ios::trunc);
        out << DumpScene(program.world(), runtime.viewport()).dump(2) << "\n";
        // One test covers both opening and writing, since a stream that failed to open stays
        // failed through the output.
        if (!out) return where("cannot write " + a.text);
        break;
    }
    case Verb::Quit:
        program.world().requestQuit();
        // Ends the loop in beforeFrame, so actions after a quit are not started.
        finished_ = true;
        break;
    }
    return true;
}

ScriptRunner::Status ScriptRunner::beforeFrame(Program& program) {
    if (!error_.empty()) return Status::Failed;
    // Input due before this frame goes first; an action waits for it.
    if (gesture_ && !gesture_->done()) {
        for (const auto& e : gesture_->next()) program.runtime().events().queue(e);
        return Status::Running;
    }
    gesture_.reset();
    if (framesToWait_ > 0) {
        --framesToWait_;
        return Status::Running;
    }
    while (!finished_ && next_ < actions_.size()) {
        const ScriptAction& a = actions_[next_++];
        if (!start(program, a)) {
            std::cerr << "puzzles: " << error_ << "\n";
            return Status::Failed;
        }
        // The first events go out before this very frame. The inner call returns at the gesture
        // branch, so it nests one level deep.
        if (gesture_ && !gesture_->done()) return beforeFrame(program);
        if (framesToWait_ > 0) {
            // The coming frame counts as the first of the wait: for 3 frames, this call and the
            // next two return Running, and the fourth moves on.
            --framesToWait_;
            return Status::Running;
        }
    }
    return Status::Finished;
}
