#pragma once
// Where the program finds its resources. An installed program keeps them in
// a folder beside its own (bin/puzzles and share/puzzles under one prefix),
// so it runs from any directory with no flag; a program in the build tree has
// no such folder and uses the source tree's resources it was built from.
#include <filesystem>
#include <string_view>

// The executable of this process, resolved through /proc; empty when it
// cannot be told.
std::filesystem::path RunningProgramFile();

// `programFile`'s folder joined with `relative` (e.g. "../share/puzzles")
// when that is a directory, else `buildTreeFolder`.
std::filesystem::path DataFolderFor(const std::filesystem::path& programFile, std::string_view relative,
                                    const std::filesystem::path& buildTreeFolder);
