#pragma once
// A read-only SDL stream over a file that reads with pread through a small
// buffer of its own: seeking is free, and what was read stays out of the
// process's resident memory (unlike a mapping of the file). FreeType reads a
// font in many small seek-and-read steps; through stdio every one of them
// cost two system calls.
#include <SDL.h>

#include <filesystem>

namespace engine {

// Null when the file cannot be opened (SDL_GetError says why). SDL_RWclose
// closes the file.
SDL_RWops* openFileStream(const std::filesystem::path& file);

}  // namespace engine
