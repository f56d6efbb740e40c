#pragma once
// The engine's log: one spdlog logger shared by every module and by the
// system built on the engine. By default it writes to stderr at "warn";
// the program adds its log file (puzzles.log in the data directory).
#include <spdlog/spdlog.h>

#include <filesystem>

namespace engine {

// The shared logger. Never null.
spdlog::logger& log();

// Adds a file sink (appending) to the shared logger; logs and keeps going if
// the file cannot be opened.
void logToFile(const std::filesystem::path& file);

void setLogLevel(spdlog::level::level_enum level);

}  // namespace engine
