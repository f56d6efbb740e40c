#pragma once
// Image files through SDL2_image, which is loaded at the first picture
// decoded or written rather than at start-up: its PNG, JPEG, TIFF and WebP
// libraries are for pictures most runs never read (the art is drawn).
#include <SDL.h>

#include <filesystem>

namespace engine {

// Decodes `source` as the format named by `type` ("PNG", "JPG"; SDL2_image's
// names); frees `source`. Null on failure, with the reason in SDL_GetError().
SDL_Surface* decodeImageSurface(SDL_RWops* source, const char* type);

// Writes the surface as a PNG file. False on failure, with the reason in SDL_GetError().
bool writePngSurface(SDL_Surface* surface, const std::filesystem::path& png);

}  // namespace engine
