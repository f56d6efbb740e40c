#pragma once
// The server's log: one line an event on standard error, written by a
// background thread so that serving never waits on the terminal, the journal
// or a disk. When that thread falls behind (a reader that stopped reading),
// lines are dropped, never waited for, and counted: "N log lines dropped".
#include <spdlog/common.h>

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace puzzle_server {

// Throws std::invalid_argument for an unknown level name.
void setup_logging(const std::string& level);
// The same, writing to sink with room for queue_lines lines waiting (tests).
void setup_logging(const std::string& level, spdlog::sink_ptr sink, std::size_t queue_lines);
// Writes what is waiting, stops the background threads and drops the logger.
void stop_logging();
// The same, waiting at most patience for the waiting lines to be written;
// false when the sink did not take them (a reader of stderr that stopped
// reading): then the writing thread is left behind, and the caller should
// end the process without running static destructors (std::_Exit).
bool stop_logging(std::chrono::milliseconds patience);

// Lines dropped since setup_logging (reported once a second in the log).
std::size_t dropped_log_lines();

// Logs message unless a line of the same key was logged less than a second
// ago; those are counted, and the next line of that key says how many.
// For errors that repeat with every request (a full disk, a store down).
void log_repeated(spdlog::level::level_enum level, std::string_view key, const std::string& message);

}  // namespace puzzle_server
