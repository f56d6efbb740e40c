/*
 * Locates the running executable and chooses the resource folder relative to it.
 */
#include "app/install_layout.h"

#include <system_error>

std::filesystem::path RunningProgramFile() {
    std::error_code ec;
    std::filesystem::path file = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : file;
}

std::filesystem::path DataFolderFor(const std::filesystem::path& programFile, std::string_view relative,
                                    const std::filesystem::path& buildTreeFolder) {
    // Without this, `relative` would be resolved against the working directory.
    if (programFile.empty()) return buildTreeFolder;
    std::error_code ec;
    // For example, /usr/bin/puzzles with "../share/puzzles" gives /usr/share/puzzles.
    const std::filesystem::path installed = (programFile.parent_path() / relative).lexically_normal();
    return std::filesystem::is_directory(installed, ec) ? installed : buildTreeFolder;
}
