#pragma once
// Measuring text for layout. The backend's font service implements it; layout
// code (text wrapping, alignment) depends only on this interface.
#include <string_view>

namespace engine {

struct FontMetrics {
    int ascent = 0;      // pixels above the baseline
    int descent = 0;     // pixels below the baseline (positive)
    int lineHeight = 0;  // recommended distance between baselines
};

class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual FontMetrics metrics(int pixelSize, bool bold) = 0;
    // Width in pixels of a UTF-8 run drawn at that size and weight.
    virtual int width(std::string_view utf8, int pixelSize, bool bold) = 0;
};

}  // namespace engine
