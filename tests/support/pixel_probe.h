#pragma once
// Helpers for backend tests: a scratch directory per test (scratch_dir.h), and reading
// pixels back from a PNG the way a person would look at it.
#include "engine/backends/sdl_handles.h"
#include "engine/core/math.h"
#include "tests/support/scratch_dir.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::test {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
    bool near(const Rgba& o, int tolerance = 3) const {
        return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance &&
               std::abs(a - o.a) <= tolerance;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Rgba& c) {
    return out << "rgba(" << c.r << "," << c.g << "," << c.b << "," << c.a << ")";
}

inline Rgba rgbaOf(const Color& c) {
    auto ch = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

using testing_support::ScratchDir;

// Pixels of an image file, converted to RGBA32 for reading.
class Picture {
public:
    explicit Picture(const std::filesystem::path& file) {
        SurfacePtr loaded(IMG_Load(file.string().c_str()));
        if (loaded) surface_.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    explicit Picture(SurfacePtr surface) {
        if (surface) surface_.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    bool valid() const { return surface_ != nullptr; }
    int width() const { return surface_ ? surface_->w : 0; }
    int height() const { return surface_ ? surface_->h : 0; }

    Rgba at(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2], p[3]};
    }
    Rgba at(Vec2 p) const { return at(static_cast<int>(p.x), static_cast<int>(p.y)); }

    // Pixels inside [x0, x1) x [y0, y1) that differ from `background`.
    int countDifferent(int x0, int y0, int x1, int y1, const Rgba& background) const {
        int count = 0;
        for (int y = std::max(0, y0); y < std::min(height(), y1); ++y)
            for (int x = std::max(0, x0); x < std::min(width(), x1); ++x)
                if (!at(x, y).near(background)) ++count;
        return count;
    }

private:
    SurfacePtr surface_;
};

}  // namespace engine::test
