#pragma once
// The program as the benchmarks start it: headless on the shipped resources,
// quiet, on a data directory of its own under the temporary folder.
#include "app/program.h"

#include <filesystem>
#include <string>

inline ProgramOptions BenchProgramOptions(const std::string& dataDirName) {
    ProgramOptions options;
    options.headless = true;
    options.dataDir = std::filesystem::temp_directory_path() / dataDirName;
    options.resources = PUZZLES_RESOURCE_DIR;
    options.logLevel = "warn";
    return options;
}
