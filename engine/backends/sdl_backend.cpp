#include "engine/backends/sdl_backend.h"

#include <cstdlib>
#include <string_view>

#include "engine/backends/changed_area.h"
#include "engine/backends/offscreen_render.h"
#include "engine/core/log.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <thread>

namespace engine {

SdlBackend::VideoSubsystem::VideoSubsystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot start SDL video: ") + SDL_GetError());
    }
}

SdlBackend::VideoSubsystem::~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

namespace {
// The puzzles draw a few hundred flat shapes a frame: the software renderer
// paints that in a millisecond or two, starts faster and needs a fraction of
// the memory of a GL driver. PUZZLES_RENDERER=accelerated asks for the GPU.
bool wantsAccelerated() {
    const char* choice = std::getenv("PUZZLES_RENDERER");
    return choice && std::string_view(choice) == "accelerated";
}
}  // namespace

SdlBackend::SdlBackend(const std::string& title, Vec2 windowSize, const std::filesystem::path& fontFile)
    : fonts_(fontFile) {
    // A click that focuses the window is also a press on what it hits.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    bool accelerated = wantsAccelerated();
    // Without this the window's own framebuffer goes through GL, loading a GL driver anyway.
    if (!accelerated) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = std::max(1, static_cast<int>(std::lround(windowSize.x)));
    int h = std::max(1, static_cast<int>(std::lround(windowSize.y)));
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("cannot open a window: ") + SDL_GetError());

    // No vsync: the frame loop keeps the target rate itself.
    if (accelerated) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) {
        if (accelerated) log().warn("window: no accelerated renderer ({}); using the software one", SDL_GetError());
        makeSurfaceRenderer();
    }
    if (!renderer_) throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) == 0) log().info("window: renderer {}", info.name);

    painter_ = std::make_unique<SdlPainter>(renderer_.get(), fonts_);
    SDL_StartTextInput();
}

// The software renderer draws straight into the window's surface, so a
// frame can upload just the rectangle it changed. The surface is remade
// when the window's size changes, and the renderer with it.
void SdlBackend::makeSurfaceRenderer() {
    painter_.reset();  // its textures belong to the old renderer
    renderer_.reset();
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface) renderer_.reset(SDL_CreateSoftwareRenderer(surface));
    windowSurface_ = renderer_ != nullptr;
    painted_.clear();
    paintAll_ = true;
}

SdlBackend::~SdlBackend() {
    SDL_StopTextInput();
    painter_.reset();  // its textures belong to the renderer
}

Vec2 SdlBackend::surfaceSize() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_.get(), &w, &h) != 0) SDL_GetWindowSize(window_.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

std::vector<InputEvent> SdlBackend::pollEvents() {
    std::vector<InputEvent> events;
    for (const SDL_Event& e : waited_) translate(e, events);
    waited_.clear();
    SDL_Event e;
    while (SDL_PollEvent(&e)) translate(e, events);
    return events;
}

void SdlBackend::waitUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    for (;;) {
        auto left = deadline - steady_clock::now();
        if (left <= steady_clock::duration::zero()) return;
        // SDL waits in whole milliseconds; the rest of the last one is slept.
        auto ms = duration_cast<milliseconds>(left).count();
        if (ms == 0) {
            std::this_thread::sleep_until(deadline);
            return;
        }
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, static_cast<int>(ms))) waited_.push_back(e);
    }
}

void SdlBackend::waitForInput(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    if (!waited_.empty()) return;
    SDL_Event e;
    if (SDL_PollEvent(&e)) {
        waited_.push_back(e);
        return;
    }
    // Rounded up, so the wait does not end just short of the deadline.
    auto left = duration_cast<milliseconds>(deadline - steady_clock::now() + milliseconds(1) - nanoseconds(1)).count();
    if (left <= 0) return;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min<long long>(left, std::numeric_limits<int>::max()))))
        waited_.push_back(e);
}

void SdlBackend::translate(const SDL_Event& e, std::vector<InputEvent>& events) {
    // Mouse positions arrive in window coordinates; on high-DPI screens the
    // renderer has more pixels than that.
    auto pointer = [&](InputEvent::Kind kind, int x, int y) {
        int windowW = 1, windowH = 1;
        SDL_GetWindowSize(window_.get(), &windowW, &windowH);
        Vec2 surface = surfaceSize();
        InputEvent event;
        event.kind = kind;
        event.pos = {x * (windowW > 0 ? surface.x / windowW : 1.0f), y * (windowH > 0 ? surface.y / windowH : 1.0f)};
        return event;
    };
    auto plain = [](InputEvent::Kind kind) {
        InputEvent event;
        event.kind = kind;
        return event;
    };

    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) {
                events.push_back(pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                                       : InputEvent::Kind::PointerUp,
                                         e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            events.push_back(pointer(InputEvent::Kind::PointerMove, e.motion.x, e.motion.y));
            break;
        case SDL_KEYDOWN: {
            InputEvent key = plain(InputEvent::Kind::Key);
            key.key = SDL_GetKeyName(e.key.keysym.sym);
            if (!key.key.empty()) events.push_back(std::move(key));
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent text = plain(InputEvent::Kind::Text);
            text.text = e.text.text;
            events.push_back(std::move(text));
            break;
        }
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                if (windowSurface_) {
                    makeSurfaceRenderer();
                    if (renderer_) painter_ = std::make_unique<SdlPainter>(renderer_.get(), fonts_);
                    else throw std::runtime_error(std::string("cannot make a renderer: ") + SDL_GetError());
                }
                InputEvent resize = plain(InputEvent::Kind::Resize);
                resize.pos = surfaceSize();
                events.push_back(std::move(resize));
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_RESTORED) {
                paintAll_ = true;
                events.push_back(plain(InputEvent::Kind::Expose));
            }
            break;
        case SDL_QUIT:
            events.push_back(plain(InputEvent::Kind::Quit));
            break;
        default:
            break;
    }
}

void SdlBackend::present(const DrawList& frame) {
    if (!windowSurface_) {
        painter_->paint(frame);
        SDL_RenderPresent(renderer_.get());
        return;
    }
    Vec2 size = surfaceSize();
    Rect area = paintAll_ ? Rect{0, 0, size.x, size.y} : changedArea(painted_, frame, size);
    paintAll_ = false;
    painted_ = frame;
    if (area.w <= 0 || area.h <= 0) return;
    SDL_Rect pixels{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.w),
                    static_cast<int>(area.h)};
    painter_->paint(frame, &pixels);
    SDL_RenderFlush(renderer_.get());
    SDL_UpdateWindowSurfaceRects(window_.get(), &pixels, 1);
}

bool SdlBackend::screenshot(const DrawList& frame, const std::filesystem::path& png) {
    return writeScreenshot(frame, surfaceSize(), fonts_, png);
}

}  // namespace engine
