#pragma once
// The desktop backend: an SDL2 window with a renderer (accelerated, vsync
// off; software, drawing into the window's surface and uploading only the
// area a frame changed, by default or when no accelerated one works), mouse and keyboard input,
// SDL_ttf text. The window is resizable and may be high-DPI: every position
// and size it reports is in renderer output pixels, the space DrawLists are
// drawn in.
//
// Events: left mouse button -> PointerDown/PointerUp, mouse motion ->
// PointerMove, key press (repeats included) -> Key with SDL's key name,
// typed text -> Text, size change -> Resize (`pos` holds the new surface
// size), pixels lost (exposed, restored) -> Expose, close request -> Quit.
#include "engine/backends/backend.h"
#include "engine/backends/fonts.h"
#include "engine/backends/sdl_handles.h"
#include "engine/backends/sdl_painter.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class SdlBackend final : public Backend {
public:
    // Throws std::runtime_error (with SDL's reason) when no window or renderer
    // can be made. `fontFile` empty: the system's CJK font.
    explicit SdlBackend(const std::string& title, Vec2 windowSize = {450, 800},
                        const std::filesystem::path& fontFile = {});
    ~SdlBackend() override;

    Vec2 surfaceSize() const override;
    std::vector<InputEvent> pollEvents() override;
    void present(const DrawList& frame) override;
    bool screenshot(const DrawList& frame, const std::filesystem::path& png) override;
    TextMetrics& textMetrics() override { return fonts_; }
    bool realtime() const override { return true; }
    // Sleeps on SDL's event wait: the thread wakes only for an event or the deadline.
    void waitUntil(std::chrono::steady_clock::time_point deadline) override;
    void waitForInput(std::chrono::steady_clock::time_point deadline) override;

    FontService& fonts() { return fonts_; }
    SDL_Window* window() const { return window_.get(); }

private:
    // Holds SDL's video subsystem for as long as the window lives; declared
    // first so it goes last.
    struct VideoSubsystem {
        VideoSubsystem();
        ~VideoSubsystem();
    };

    VideoSubsystem video_;
    WindowPtr window_;
    RendererPtr renderer_;
    FontService fonts_;
    std::unique_ptr<SdlPainter> painter_;
    std::vector<SDL_Event> waited_;  // taken while waiting, handed out by the next pollEvents

    void translate(const SDL_Event& e, std::vector<InputEvent>& events);
    void makeSurfaceRenderer();

    // Software: the renderer draws into the window's surface, and a frame
    // uploads only the area that differs from `painted_` (all of it after
    // an expose or a resize).
    bool windowSurface_ = false;
    DrawList painted_;
    bool paintAll_ = true;
};

}  // namespace engine
