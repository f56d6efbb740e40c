#pragma once
// The script language, read from text into actions: a plain function with no
// program behind it, so it can be tested and fuzzed on its own. One action a
// line; blank lines and lines starting with '#' are skipped:
//   wait SECONDS                    keep running frames
//   click PATH                      press and release on the object at PATH
//   drag X1 Y1 X2 Y2 [SECONDS]      press, move in a straight line, release (0.3 s)
//   stroke SECONDS X1 Y1 X2 Y2 ...  press on the first point, move through
//                                   every point in order, release on the last
//   key NAME | type TEXT | screenshot FILE.png | dump FILE.json | quit
// Points are reference-resolution pixels (720 × 1280, x right, y down from
// the top-left), at most kMaxCoordinate from the origin either way. Seconds
// are finite, 0 or more and at most kMaxSeconds (a day). click, screenshot
// and dump take the rest of the line, so a path may hold spaces; type takes
// the rest of the line after one space.
#include "engine/core/math.h"

#include <string>
#include <string_view>
#include <vector>

struct ScriptAction {
    enum class Verb { Wait, Click, Drag, Stroke, Key, Type, Screenshot, Dump, Quit };

    int line = 0;  // 1-based, in the text
    Verb verb = Verb::Quit;
    std::string text;                  // click, screenshot, dump: the path or file; key: the name; type: the text
    std::vector<engine::Vec2> points;  // drag (two), stroke (two or more)
    double seconds = 0;                // wait, drag, stroke
};

struct ParsedScript {
    std::vector<ScriptAction> actions;
    std::string error;  // "script line N: ..." for the first bad line; empty when every line is good
    bool ok() const { return error.empty(); }
};

inline constexpr double kMaxSeconds = 24 * 60 * 60;
inline constexpr double kMaxCoordinate = 1e6;
inline constexpr double kDefaultDragSeconds = 0.3;

ParsedScript ParseScript(std::string_view text);

// The verb as written in a script ("wait", "stroke", ...).
const char* ToString(ScriptAction::Verb verb);
