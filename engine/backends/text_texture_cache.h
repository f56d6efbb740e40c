#pragma once
// Textures of rendered text runs for one SDL_Renderer, least recently used
// dropped first. Glyphs are white so one texture serves every colour: the
// painter tints it with colour and alpha modulation.
#include "engine/backends/fonts.h"

#include <SDL.h>

#include <cstddef>
#include <functional>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

struct TextTexture {
    SDL_Texture* texture = nullptr;  // null when the run draws nothing
    int width = 0, height = 0;
};

class TextTextureCache {
public:
    static constexpr std::size_t kDefaultCapacity = 1024;

    // `renderer` and `fonts` must outlive the cache.
    TextTextureCache(SDL_Renderer* renderer, FontService& fonts, std::size_t capacity = kDefaultCapacity);
    ~TextTextureCache();
    TextTextureCache(const TextTextureCache&) = delete;
    TextTextureCache& operator=(const TextTextureCache&) = delete;

    // The run's texture, rendered on first use. Runs that cannot be drawn are
    // remembered too, so a failure costs once, not every frame.
    const TextTexture& get(std::string_view text, int pixelSize, bool bold);

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::string text;
        int pixelSize;
        bool bold;
        TextTexture texture;
    };
    // Views into an entry's own text: list nodes never move, so lookups need
    // no allocation.
    struct Key {
        std::string_view text;
        int pixelSize;
        bool bold;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::string_view>{}(k.text) ^ (static_cast<std::size_t>(k.pixelSize) * 2654435761u) ^
                   (k.bold ? 0x9e3779b9u : 0u);
        }
    };

    SDL_Renderer* renderer_;
    FontService& fonts_;
    std::size_t capacity_;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index_;
};

}  // namespace engine
