/*
 * Writes a surface as PNG through SDL2_image, binding the library on the first write and keeping
 * the outcome, loaded or failed, for every later one.
 */
#include "engine/backends/image_codec.h"

#include "engine/backends/shared_library.h"

#include <SDL_image.h>

#include <mutex>
#include <string>

namespace engine {

namespace {

struct ImageLibrary {
    decltype(&IMG_Init) Init = nullptr;
    decltype(&IMG_SavePNG) SavePNG = nullptr;
    std::string error;
};

const ImageLibrary& imageLibrary() {
    static std::once_flag once;
    static ImageLibrary image;
    std::call_once(once, [] {
        // Static so that it outlives this lambda: the pointers bound from it are called after the
        // lambda returns.
        static SharedLibrary library("libSDL2_image-2.0.so.0");
        library.bind(image.Init, "IMG_Init");
        library.bind(image.SavePNG, "IMG_SavePNG");
        if (!library.loaded()) image.error = library.error();
        // SDL2_image loads its format libraries at their first use; done here, once.
        else image.Init(IMG_INIT_PNG);
    });
    return image;
}

}  // namespace

bool writePngSurface(SDL_Surface* surface, const std::filesystem::path& png) {
    const ImageLibrary& image = imageLibrary();
    // A failed load is not retried; its stored reason is set again on each call, as other SDL
    // calls may have replaced it.
    if (!image.error.empty()) {
        SDL_SetError("%s", image.error.c_str());
        return false;
    }
    return image.SavePNG(surface, png.string().c_str()) == 0;
}

}  // namespace engine
