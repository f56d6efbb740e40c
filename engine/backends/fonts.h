#pragma once
// The font service: one CJK-capable font file, opened by SDL_ttf at every
// pixel size and weight the program asks for. It measures text for layout
// and renders runs as white-on-transparent surfaces that painters turn into
// textures and tint. Without any usable font it measures approximately and
// renders nothing, so the program still runs (the error is logged once).
//
// Owns one TTF_Init/TTF_Quit pair (SDL_ttf counts them, so several services
// may live at once). Not thread-safe: use it from the main thread.
#include "engine/backends/approximate_text_metrics.h"
#include "engine/backends/file_stream.h"
#include "engine/backends/sdl_handles.h"
#include "engine/render/text_metrics.h"

#include <SDL_ttf.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

// A font file and the face inside it (collections such as .ttc hold several).
struct FontFace {
    std::filesystem::path file;
    long index = 0;
};

// Asks fontconfig for a font covering Simplified Chinese, preferring
// WenQuanYi Micro Hei. Empty when fontconfig knows no such font.
std::optional<FontFace> findSystemCjkFont();

class FontService final : public TextMetrics {
public:
    enum class Lookup {
        FileThenSystem,  // the given file; if none or unusable, the system's CJK font
        FileOnly,        // only the given file (tests use it to reach the fallback)
    };

    // `fontFile` empty: use the system's CJK font.
    explicit FontService(const std::filesystem::path& fontFile = {}, Lookup lookup = Lookup::FileThenSystem);
    ~FontService() override;
    FontService(const FontService&) = delete;
    FontService& operator=(const FontService&) = delete;

    // False when no font could be loaded and measurement is approximate.
    bool hasFont() const { return fontFile_ != nullptr; }
    const FontFace& face() const { return face_; }

    FontMetrics metrics(int pixelSize, bool bold) override;
    int width(std::string_view utf8, int pixelSize, bool bold) override;

    // The run in white on transparent (alpha carries the glyph coverage), as
    // tall as ascent + descent and as wide as width(). Null for empty text,
    // a bad size, no font, or when SDL_ttf fails (logged).
    SurfacePtr renderRun(std::string_view utf8, int pixelSize, bool bold);

    static constexpr int kMaxPixelSize = 1024;

private:
    struct CachedFont {
        TTF_Font* font = nullptr;
        std::uint64_t lastUse = 0;
    };

    bool load(const FontFace& face);
    TTF_Font* font(int pixelSize, bool bold);  // null when there is no font or the size is bad
    bool validSize(int pixelSize);

    FontFace face_;
    // Each size reads the font through its own stream over one shared block
    // cache (file_stream.h) rather than a mapping of the whole file.
    std::shared_ptr<CachedFile> fontFile_;
    std::unordered_map<int, CachedFont> fonts_;  // key: pixelSize * 2 + bold
    std::uint64_t useClock_ = 0;
    std::unordered_map<std::string, int> widthCache_;  // key: size, weight and text
    std::string keyScratch_;
    ApproximateTextMetrics approximate_;
    bool ttfReady_ = false;
    bool reportedBadSize_ = false;
    bool reportedRenderFailure_ = false;
};

}  // namespace engine
