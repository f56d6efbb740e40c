/*
 * Keeps in memory what a window would exchange with the program: injected events wait in queued_
 * until pollEvents() drains them, and present() stores a copy of the frame and counts it.
 * Screenshots paint the frame they are given, not the stored one, with the same fonts_ that
 * textMetrics() hands out.
 */
#include "engine/backends/headless_backend.h"

#include "engine/backends/offscreen_render.h"

#include <iterator>

namespace engine {

HeadlessBackend::HeadlessBackend(Vec2 surfaceSize, const std::filesystem::path& fontFile)
    : size_(surfaceSize), fonts_(fontFile) {}

std::vector<InputEvent> HeadlessBackend::pollEvents() {
    std::vector<InputEvent> events(std::make_move_iterator(queued_.begin()), std::make_move_iterator(queued_.end()));
    queued_.clear();
    return events;
}

void HeadlessBackend::present(const DrawList& frame) {
    lastFrame_ = frame;
    ++presentedFrames_;
}

bool HeadlessBackend::screenshot(const DrawList& frame, const std::filesystem::path& png) {
    return writeScreenshot(frame, size_, fonts_, png);
}

void HeadlessBackend::inject(InputEvent event) { queued_.push_back(std::move(event)); }

void HeadlessBackend::resize(Vec2 surfaceSize) {
    // surfaceSize() reports the new size at once, before the event is polled.
    size_ = surfaceSize;
    InputEvent event;
    event.kind = InputEvent::Kind::Resize;
    event.pos = surfaceSize;
    inject(std::move(event));
}

void HeadlessBackend::expose() {
    InputEvent event;
    event.kind = InputEvent::Kind::Expose;
    inject(std::move(event));
}

}  // namespace engine
