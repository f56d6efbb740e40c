#pragma once
// What the engine draws in one frame, in window pixels, back to front.
// Built by the scene renderer, painted by a backend, read by tests.
#include "engine/core/math.h"

#include <cstdint>
#include <cstring>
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
    // Vertices compare as bytes: the runtime compares every frame's list with
    // the one on screen, and the same bits paint the same pixels (a zero's
    // sign differing only repaints).
    bool operator==(const DrawCommand& o) const {
        static_assert(sizeof(Vertex) == 6 * sizeof(float), "vertices compare as bytes");
        return kind == o.kind && vertices.size() == o.vertices.size() && pixelSize == o.pixelSize &&
               bold == o.bold && rect == o.rect && color == o.color && image == o.image &&
               (vertices.empty() ||
                std::memcmp(vertices.data(), o.vertices.data(), vertices.size() * sizeof(Vertex)) == 0) &&
               text == o.text && source == o.source;
    }
};

struct DrawList {
    Color clearColor{0, 0, 0, 1};
    std::vector<DrawCommand> commands;
    void clear() { commands.clear(); }
    // Equal lists paint equal pixels: the runtime repaints only on a change.
    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
