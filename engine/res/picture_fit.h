#pragma once
// Pictures kept at the size they are used at: a picture decoded for a spot
// shown at 60 pixels need not keep 4096 x 4096 of them. PictureFit is the
// largest size to keep (twice the size shown, say); PictureShrinker turns
// rows arriving one by one, top to bottom, into the smaller picture, so the
// full-size picture is never held whole.
#include <cstdint>
#include <vector>

namespace engine {

// 0 in a field: no limit that way.
struct PictureFit {
    int maxWidth = 0;
    int maxHeight = 0;
    bool limits() const { return maxWidth > 0 || maxHeight > 0; }
};

struct PictureSize {
    int width;
    int height;
};

// The size a `width` x `height` picture is kept at: as it is when it fits,
// else shrunk to fit with its aspect ratio (at least 1 x 1).
PictureSize fittedSize(int width, int height, const PictureFit& fit);

// Averages boxes of source pixels (weighted by their alpha, so transparent
// pixels lend no colour) into each kept pixel; the same size copies.
class PictureShrinker {
public:
    PictureShrinker(PictureSize from, PictureSize to);

    // The next source row, RGBA, `from.width` pixels.
    void addRow(const std::uint8_t* rgba);
    // The kept picture, RGBA; once every source row has been added.
    std::vector<std::uint8_t> take() { return std::move(out_); }
    PictureSize size() const { return to_; }

private:
    void emitRow();

    PictureSize from_, to_;
    std::vector<int> column_;        // the kept column of each source column
    std::vector<int> columnCount_;   // source columns a kept column averages
    std::vector<std::uint64_t> sum_; // the kept row being built: r*a, g*a, b*a, a
    int sourceRow_ = 0;
    int rowsInSum_ = 0;
    int keptRow_ = 0;
    std::vector<std::uint8_t> out_;
};

}  // namespace engine
