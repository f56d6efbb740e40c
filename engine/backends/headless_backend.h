#pragma once
// A backend with no window and no display: frames are stepped by the caller,
// the last presented frame is kept for tests to read, screenshots are
// painted by SDL's software renderer offscreen, and input is whatever the
// caller injects (tests, the script runner).
#include "engine/backends/backend.h"
#include "engine/backends/fonts.h"

#include <deque>
#include <filesystem>

namespace engine {

class HeadlessBackend final : public Backend {
public:
    // `fontFile` empty: the system's CJK font.
    explicit HeadlessBackend(Vec2 surfaceSize = {450, 800}, const std::filesystem::path& fontFile = {});

    Vec2 surfaceSize() const override { return size_; }
    std::vector<InputEvent> pollEvents() override;
    void present(const DrawList& frame) override;
    bool screenshot(const DrawList& frame, const std::filesystem::path& png) override;
    TextMetrics& textMetrics() override { return fonts_; }
    bool realtime() const override { return false; }
    void waitUntil(std::chrono::steady_clock::time_point) override {}
    void waitForInput(std::chrono::steady_clock::time_point) override {}

    // Queued and returned, in order, by the next pollEvents().
    void inject(InputEvent event);
    // Changes the surface size and queues the Resize event a window would send
    // (its `pos` holds the new size).
    void resize(Vec2 surfaceSize);

    // Queues the Expose event a window sends when its pixels were lost.
    void expose();

    // A copy of the frame last given to present(); empty before the first.
    const DrawList& lastFrame() const { return lastFrame_; }
    int presentedFrames() const { return presentedFrames_; }

    FontService& fonts() { return fonts_; }

private:
    Vec2 size_;
    FontService fonts_;
    std::deque<InputEvent> queued_;
    DrawList lastFrame_;
    int presentedFrames_ = 0;
};

}  // namespace engine
