#include "engine/render/draw_list.h"

#include <atomic>

namespace engine {

std::shared_ptr<ImageData> ImageData::make(int width, int height, std::vector<std::uint8_t> rgba) {
    // Starts at 1 so that 0 keeps meaning "never made through make()".
    static std::atomic<std::uint64_t> nextId{1};
    auto image = std::make_shared<ImageData>();
    image->width = width;
    image->height = height;
    image->rgba = std::move(rgba);
    image->id = nextId.fetch_add(1, std::memory_order_relaxed);
    return image;
}

}  // namespace engine
