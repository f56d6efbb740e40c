/*
 * Keeps rendered text runs as textures in a list ordered by use, with a hash index pointing into
 * the list. A hit moves its entry to the front; a miss at capacity frees the one at the back
 * before rendering the new run.
 */
#include "engine/backends/text_texture_cache.h"

#include "engine/core/log.h"

#include <algorithm>

namespace engine {

TextTextureCache::TextTextureCache(SDL_Renderer* renderer, FontService& fonts, std::size_t capacity)
    : renderer_(renderer), fonts_(fonts), capacity_(std::max<std::size_t>(capacity, 1)) {}

TextTextureCache::~TextTextureCache() {
    for (auto& e : entries_) {
        if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    }
}

const TextTexture& TextTextureCache::get(std::string_view text, int pixelSize, bool bold) {
    if (auto it = index_.find(Key{text, pixelSize, bold}); it != index_.end()) {
        // Splicing relinks the node without moving it, so the index's iterator and string view
        // stay valid.
        entries_.splice(entries_.begin(), entries_, it->second);
        return it->second->texture;
    }
    if (entries_.size() >= capacity_) {
        Entry& last = entries_.back();
        // The index key views this entry's text, so it must be erased before the entry is.
        index_.erase(Key{last.text, last.pixelSize, last.bold});
        if (last.texture.texture) SDL_DestroyTexture(last.texture.texture);
        entries_.pop_back();
    }
    TextTexture made;
    if (SurfacePtr surface = fonts_.renderRun(text, pixelSize, bold)) {
        made.texture = SDL_CreateTextureFromSurface(renderer_, surface.get());
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            made.width = surface->w;
            made.height = surface->h;
        } else {
            log().warn("painter: cannot make a texture for text of {}x{} pixels: {}", surface->w, surface->h,
                       SDL_GetError());
        }
    }
    entries_.push_front(Entry{std::string(text), pixelSize, bold, made});
    Entry& entry = entries_.front();
    // The key is built from the stored copy, because the caller's text may be gone after this
    // call.
    index_.emplace(Key{entry.text, entry.pixelSize, entry.bold}, entries_.begin());
    return entry.texture;
}

}  // namespace engine
