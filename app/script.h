#pragma once
// ScriptRunner: drives the program as a person would, running the actions
// of a script (app/script_parser.h has the language) in order between
// frames. A path that finds nothing, or an action that cannot run, fails the
// script with its line number.
#include "app/gestures.h"
#include "app/script_parser.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

class Program;

class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    // Reads and checks the script; false with a message on a bad line.
    bool load(const std::filesystem::path& file, std::string& error);
    bool parse(std::string_view text, std::string& error);

    // Runs what is due before the next frame.
    Status beforeFrame(Program& program);
    const std::string& error() const { return error_; }

private:
    // Starts an action; false (with error_ set) when it cannot run.
    bool start(Program& program, const ScriptAction& action);

    std::vector<ScriptAction> actions_;
    std::size_t next_ = 0;
    long framesToWait_ = 0;
    // Input still to be sent, made one frame at a time.
    std::optional<Gesture> gesture_;
    bool finished_ = false;
    std::string error_;
};
