#pragma once
// ScriptRunner: drives the program as a person would, one action a line, run
// in order between frames:
//   wait SECONDS | click PATH | drag X1 Y1 X2 Y2 [SECONDS] | key NAME |
//   type TEXT | screenshot FILE.png | dump FILE.json | quit
// Blank lines and lines starting with '#' are skipped. Drag points are in
// reference-resolution pixels (720 × 1280, x right, y down). A path that
// finds nothing, or an action that cannot run, fails the script.
#include "engine/backends/backend.h"

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

class Program;

class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    struct Action {
        int line = 0;
        std::string verb;
        std::vector<std::string> args;  // type: the rest of the line as one argument
    };

    // Reads and checks the script; false with a message on a bad line.
    bool load(const std::filesystem::path& file, std::string& error);
    bool parse(const std::string& text, std::string& error);

    // Runs what is due before the next frame.
    Status beforeFrame(Program& program);
    const std::string& error() const { return error_; }

private:
    // Starts an action; false (with error_ set) when it cannot run.
    bool start(Program& program, const Action& action);

    std::vector<Action> actions_;
    std::size_t next_ = 0;
    long framesToWait_ = 0;
    // Input still to be sent: one batch before each coming frame.
    std::deque<std::vector<engine::InputEvent>> pending_;
    bool finished_ = false;
    std::string error_;
};
