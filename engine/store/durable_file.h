#pragma once
// File operations for data that must survive a crash or power loss at any
// moment: whole-file reads, atomic durable replacement, keeping the previous
// generation, and setting a damaged file aside. POSIX (fsync, link, rename).
// Every operation returns an error text on failure and logs nothing itself.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::durable_file {

struct ReadResult {
    bool missing = false;              // the file (or its folder) does not exist: not an error
    std::optional<std::string> text;   // the contents when it could be read
    std::string error;                 // why it could not be read otherwise
};

ReadResult readAll(const std::filesystem::path& file);

// `file` with `suffix` appended to its name ("settings.json" + ".prev").
inline std::filesystem::path withSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Writes `contents` to `temporary` (same directory as `file`), fsyncs it and
// renames it over `file`, then fsyncs the directory: a crash at any point
// leaves either the old or the new file, never a mix.
std::optional<std::string> replace(const std::filesystem::path& file,
                                   const std::filesystem::path& temporary,
                                   std::string_view contents);

// Makes `previous` hold the current contents of `file` (a hard link, or a
// synced copy where the file system has none). Nothing to do when `file`
// does not exist.
std::optional<std::string> keepAsPrevious(const std::filesystem::path& file,
                                          const std::filesystem::path& previous);

// Renames `file` to "<file>.damaged-<local time>" (with a counter when that
// name is taken) so that it is kept rather than overwritten. Returns the new
// name, or nothing and sets `error`.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& file,
                                              std::string& error);

// Like setAside, but `file` stays where it is: the damaged name is a second
// name for the same bytes (or a synced copy), durable before this returns.
// So the file can then be replaced atomically with no moment at which
// neither it nor its replacement exists.
std::optional<std::filesystem::path> copyAside(const std::filesystem::path& file,
                                               std::string& error);

// Fault injection for tests: when set, `hook` is called with the name of
// each disk step ("link", "copy", "write", "sync", "rename", "sync-dir",
// "unlink", "aside") just before it runs, on whichever thread runs it, so a
// test can end the process at any step. Not for use by the program.
using FaultHook = void (*)(const char* step);
void setFaultHook(FaultHook hook);

}  // namespace engine::durable_file
