/*
 * Settles on one font file at construction, then measures and renders text from it. The
 * constructor tries the given path and then fontconfig's answer through load(), whose success sets
 * fontFile_ and so turns hasFont() true. From then on metrics(), width() and renderRun() get their
 * TTF_Font from font(), which opens sizes on demand and closes the least recently used one when
 * its table is full. width() keeps a cache of results in front of that, so a repeated string needs
 * no open font.
 */
#include "engine/backends/fonts.h"

#include "engine/backends/file_stream.h"

#include "engine/core/log.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <fstream>

namespace engine {

namespace {

constexpr const char* kPreferredFamily = "WenQuanYi Micro Hei";
constexpr const char* kLanguage = "zh-cn";
// Characters every font we accept must have: a CJK font without them is of
// no use for the game's text.
constexpr FcChar32 kProbeCharacters[] = {0x7FFB /* 翻 */, 0x9875 /* 页 */, 0x5173 /* 关 */};

// Open TTF_Font objects kept at once; text animated in size would otherwise
// open one per size without end.
constexpr std::size_t kMaxOpenFonts = 48;
constexpr std::size_t kMaxCachedWidths = 8192;

bool coversProbes(FcPattern* font) {
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) != FcResultMatch || !charset) return false;
    return std::all_of(std::begin(kProbeCharacters), std::end(kProbeCharacters),
                       [&](FcChar32 c) { return FcCharSetHasChar(charset, c); });
}

std::optional<FontFace> faceOf(FcPattern* font) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    int index = 0;
    // A pattern without an index leaves 0, the first face in the file. The returned path is a
    // copy, because fontconfig's string dies with the font set.
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    return FontFace{reinterpret_cast<const char*>(file), index};
}

}  // namespace

std::optional<FontFace> findSystemCjkFont() {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return std::nullopt;
    std::optional<FontFace> found;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(kPreferredFamily));
    FcLangSet* langs = FcLangSetCreate();
    FcLangSetAdd(langs, reinterpret_cast<const FcChar8*>(kLanguage));
    FcPatternAddLangSet(pattern, FC_LANG, langs);
    FcLangSetDestroy(langs);
    // FcFontSort expects a pattern that has been through both substitutions: this one applies the
    // configuration's rules, the next fills in what is still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // Sorted best first: the preferred family if installed, then other fonts
    // for the language. Take the first that really has Chinese glyphs.
    if (FcFontSet* sorted = FcFontSort(config, pattern, FcFalse, nullptr, &result)) {
        for (int i = 0; i < sorted->nfont && !found; ++i) {
            if (coversProbes(sorted->fonts[i])) found = faceOf(sorted->fonts[i]);
        }
        FcFontSetDestroy(sorted);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    return found;
}

FontService::FontService(const std::filesystem::path& fontFile, Lookup lookup) {
    if (TTF_Init() != 0) {
        log().error("fonts: SDL_ttf cannot start ({}); text is measured approximately and not drawn",
                    TTF_GetError());
        // ttfReady_ stays false, so the destructor skips TTF_Quit, and fontFile_ stays null, so
        // measurement falls to approximate_.
        return;
    }
    ttfReady_ = true;
    if (!fontFile.empty()) {
        if (load({fontFile, 0})) return;
        log().error("fonts: cannot use the font file {}", fontFile.string());
        if (lookup == Lookup::FileOnly) {
            log().error("fonts: no font; text is measured approximately and not drawn");
            return;
        }
    }
    if (auto system = findSystemCjkFont()) {
        if (load(*system)) return;
        log().error("fonts: cannot use the system font {}", system->file.string());
    }
    log().error("fonts: no font covering Chinese found (install fonts-wqy-microhei or pass --font FILE); "
                "text is measured approximately and not drawn");
}

FontService::~FontService() {
    // SDL_ttf must still be running to close its fonts, so they go before TTF_Quit. Each close
    // also ends that font's stream; the shared file is released afterwards with the members.
    for (auto& [key, cached] : fonts_) TTF_CloseFont(cached.font);
    fonts_.clear();
    if (ttfReady_) TTF_Quit();
}

bool FontService::load(const FontFace& face) {
    std::shared_ptr<CachedFile> file = CachedFile::open(face.file);
    SDL_RWops* rw = file ? file->stream() : nullptr;
    if (!rw) {
        log().error("fonts: cannot read {}", face.file.string());
        return false;
    }
    // Open one size now so a file that is not a font is found here, not at
    // the first draw.
    TTF_Font* probe = TTF_OpenFontIndexRW(rw, 1, 16, face.index);
    if (!probe) {
        log().error("fonts: {} is not a usable font: {}", face.file.string(), TTF_GetError());
        return false;
    }
    // The 1 passed at opening gave the stream to SDL_ttf, so it closes with the probe, as it did
    // if the open failed. The members are set only past this point, so a rejected file leaves the
    // service as it was.
    TTF_CloseFont(probe);
    face_ = face;
    fontFile_ = std::move(file);
    log().info("fonts: using {} (face {})", face_.file.string(), face_.index);
    return true;
}

bool FontService::validSize(int pixelSize) {
    if (pixelSize > 0 && pixelSize <= kMaxPixelSize) return true;
    if (!reportedBadSize_) {
        reportedBadSize_ = true;
        log().warn("fonts: text size {} is outside 1..{}; such text is not drawn", pixelSize, kMaxPixelSize);
    }
    return false;
}

TTF_Font* FontService::font(int pixelSize, bool bold) {
    if (!hasFont() || !validSize(pixelSize)) return nullptr;
    // Size 16 gives 32 regular and 33 bold, and size 17 starts at 34, so no two pairs share a key.
    int key = pixelSize * 2 + (bold ? 1 : 0);
    ++useClock_;
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        it->second.lastUse = useClock_;
        return it->second.font;
    }
    // Making room closes a font, so a pointer from an earlier call must not be kept across a call
    // for another size or weight. The clock ticks before each lookup, so the smallest lastUse is
    // the font longest unused.
    if (fonts_.size() >= kMaxOpenFonts) {
        auto oldest = std::min_element(fonts_.begin(), fonts_.end(), [](const auto& a, const auto& b) {
            return a.second.lastUse < b.second.lastUse;
        });
        TTF_CloseFont(oldest->second.font);
        fonts_.erase(oldest);
    }
    SDL_RWops* rw = fontFile_->stream();
    TTF_Font* opened = rw ? TTF_OpenFontIndexRW(rw, 1, pixelSize, face_.index) : nullptr;
    if (!opened) {
        log().error("fonts: cannot open {} at size {}: {}", face_.file.string(), pixelSize, TTF_GetError());
        return nullptr;
    }
    if (bold) TTF_SetFontStyle(opened, TTF_STYLE_BOLD);
    fonts_[key] = {opened, useClock_};
    return opened;
}

FontMetrics FontService::metrics(int pixelSize, bool bold) {
    if (!hasFont()) return approximate_.metrics(pixelSize, bold);
    TTF_Font* f = font(pixelSize, bold);
    // A rejected size gives default metrics. Otherwise, with ascent 15 and height 19, the descent
    // becomes 4 even if SDL_ttf's own rounding says 5.
    if (!f) return {};
    FontMetrics m;
    m.ascent = TTF_FontAscent(f);
    // SDL_ttf rounds ascent, descent and height separately; take the descent
    // from the height so ascent + descent is exactly the rendered run's height.
    m.descent = TTF_FontHeight(f) - m.ascent;
    m.lineHeight = TTF_FontLineSkip(f);
    return m;
}

int FontService::width(std::string_view utf8, int pixelSize, bool bold) {
    if (!hasFont()) return approximate_.width(utf8, pixelSize, bold);
    if (utf8.empty()) return 0;
    // Layout measures the same strings every frame; shaping them is not free.
    keyScratch_.clear();
    // The bar ends the number: size 1 with text "45" gives 2|45 and size 12 with text "5" gives
    // 24|5, where both would read 245 without it.
    keyScratch_.append(std::to_string(pixelSize * 2 + (bold ? 1 : 0))).push_back('|');
    keyScratch_.append(utf8);
    if (auto it = widthCache_.find(keyScratch_); it != widthCache_.end()) return it->second;
    // Reached only on a miss, so a cached width neither refreshes lastUse nor reopens an evicted
    // font. The failures below return 0 uncached and are tried again next time.
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return 0;
    int w = 0, h = 0;
    std::string text(utf8);  // SDL_ttf wants a terminated string
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) {
        log().warn("fonts: cannot measure text: {}", TTF_GetError());
        return 0;
    }
    // With 8192 widths held, the next new one empties the map first. Callers received plain ints,
    // so nothing points into it.
    if (widthCache_.size() >= kMaxCachedWidths) widthCache_.clear();
    widthCache_.emplace(keyScratch_, w);
    return w;
}

SurfacePtr FontService::renderRun(std::string_view utf8, int pixelSize, bool bold) {
    if (utf8.empty()) return nullptr;
    TTF_Font* f = font(pixelSize, bold);
    if (!f) return nullptr;
    std::string text(utf8);
    SurfacePtr surface(TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}));
    if (!surface && !reportedRenderFailure_) {
        reportedRenderFailure_ = true;
        log().warn("fonts: cannot render text \"{}\" at size {}: {}", text, pixelSize, TTF_GetError());
    }
    return surface;
}

}  // namespace engine
