#pragma once
// PNG files written through SDL2_image, which is loaded at the first picture
// written (a screenshot) rather than at start-up. Pictures from outside are
// decoded by engine/res (libpng and libjpeg, with limits on their work).
#include <SDL.h>

#include <filesystem>

namespace engine {

// Writes the surface as a PNG file. False on failure, with the reason in SDL_GetError().
bool writePngSurface(SDL_Surface* surface, const std::filesystem::path& png);

}  // namespace engine
