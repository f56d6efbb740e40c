#pragma once
// What the engine draws in one frame, in window pixels, back to front.
// Built by the scene renderer, painted by a backend, read by tests.
#include "engine/core/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Decoded RGBA pixels (8 bits a channel, row-major, no padding). `id` is
// unique per image for the lifetime of the process so painters can cache
// textures by it.
struct ImageData {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;
    static std::shared_ptr<ImageData> make(int width, int height, std::vector<std::uint8_t> rgba);
};

struct Vertex {
    Vec2 pos;
    Color color;
    bool operator==(const Vertex&) const = default;
};

struct DrawCommand {
    enum class Kind { Triangles, Image, Text, PushClip, PopClip };
    Kind kind = Kind::Triangles;

    // Triangles: three vertices a triangle.
    std::vector<Vertex> vertices;

    // Image: drawn into `rect`, multiplied by `color`.
    std::shared_ptr<const ImageData> image;

    // Text: one run of one style on one line; `rect.x, rect.y` is the top-left
    // of the line box, `rect.w` its measured width, `rect.h` the line height.
    std::string text;
    int pixelSize = 0;
    bool bold = false;

    Rect rect;     // Image, Text, PushClip
    Color color;   // Image tint, Text colour

    std::string source;  // path of the scene object that drew this, for tests and dumps

    // Images compare by identity: an ImageData never changes once made.
    bool operator==(const DrawCommand&) const = default;
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    void clear() { commands.clear(); }
    // Equal lists paint equal pixels: the runtime repaints only on a change.
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
