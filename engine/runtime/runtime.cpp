#include "engine/runtime/runtime.h"

#include "engine/net/http.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics2d.h"
#include "engine/render/camera.h"
#include "engine/render/world_renderer.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_colliders.h"
#include "engine/ui/ui_renderer.h"

#include <utility>

namespace engine {

namespace {
constexpr float kReferenceWidth = kReferenceResolution.x, kReferenceHeight = kReferenceResolution.y;
}

Runtime::Runtime(World& world, Backend& backend) : world_(world), backend_(backend) {
    events_ = world_.system<EventSystem>();
    if (!events_) events_ = &world_.addSystem(std::make_unique<EventSystem>());
    // Network answers are handled in beforeUpdate, before the frame's updates.
    if (!world_.system<Http>()) world_.addSystem(std::make_unique<Http>());
    if (!world_.system<Tweens>()) world_.addSystem(std::make_unique<Tweens>());
    // After the tweens, so overlaps are those of the frame's final positions.
    if (!world_.system<Physics2D>()) world_.addSystem(std::make_unique<Physics2D>());
    // Pointer events that hit no UI go to the object of the topmost 2D
    // collider under the pointer, as the main camera sees it; failing that,
    // to the nearest 3D box collider on the camera's ray through the pointer.
    World* picked = &world_;
    events_->setWorldPicker([picked](Vec2 screen) -> GameObject* {
        Camera* camera = Camera::main(*picked);
        if (!camera) return nullptr;
        if (Collider2D* hit = overlapWorldPointUnder(*picked, *camera, screen, camera->cullingMask))
            return &hit->gameObject();
        auto box = Physics::raycast(*picked, camera->screenPointToRay(screen), camera->cullingMask);
        return box ? &box->collider->gameObject() : nullptr;
    });
}

Rect Runtime::viewport() const {
    Vec2 s = backend_.surfaceSize();
    float aspect = kReferenceWidth / kReferenceHeight;
    float w = s.x, h = s.y;
    if (h <= 0 || w <= 0) return {0, 0, kReferenceWidth, kReferenceHeight};
    if (w / h > aspect) w = h * aspect;
    else h = w / aspect;
    return {(s.x - w) / 2, (s.y - h) / 2, w, h};
}

Vec2 Runtime::referenceToScreen(Vec2 reference) const {
    Rect vp = viewport();
    float k = vp.w / kReferenceWidth;
    return {vp.x + reference.x * k, vp.y + reference.y * k};
}

void Runtime::frame(float deltaTime) {
    // Input handled this frame converts points with the viewport it will be drawn in.
    events_->setViewport(viewport());
    Camera::setViewport(viewport());
    for (const InputEvent& e : backend_.pollEvents()) {
        switch (e.kind) {
        case InputEvent::Kind::Quit: world_.requestQuit(); break;
        case InputEvent::Kind::Resize:
        case InputEvent::Kind::Expose: repaint_ = true; break;
        default: events_->queue(e); break;
        }
    }
    world_.step(deltaTime);
    render();
    changed_ = repaint_ || frame_ != shown_;
    if (changed_) {
        backend_.present(frame_);
        ++presented_;
        repaint_ = false;
        std::swap(frame_, shown_);  // the old list's storage is reused for the next frame
    }
    world_.endFrame();
}

bool Runtime::idle() const {
    if (changed_ || repaint_ || world_.componentsReadTime() || world_.pendingScene() >= 0 || world_.systemsBusy())
        return false;
    for (const Component* c : world_.allComponents())
        if (c && c->runningRoutines() > 0) return false;
    return true;
}

void Runtime::render() {
    Rect vp = viewport();
    frame_.clear();
    frame_.clearColor = {0, 0, 0, 1};
    Color background{0.1f, 0.1f, 0.12f, 1};
    if (Camera* cam = Camera::main()) background = cam->backgroundColor;
    DrawCommand fill;
    fill.kind = DrawCommand::Kind::Triangles;
    Vec2 a = vp.min(), b{vp.x + vp.w, vp.y}, c = vp.max(), d{vp.x, vp.y + vp.h};
    fill.vertices = {{a, background}, {b, background}, {c, background},
                     {a, background}, {c, background}, {d, background}};
    frame_.commands.push_back(std::move(fill));
    renderWorld(world_, vp, frame_, recordSources_);
    renderUi(world_, vp, backend_.textMetrics(), frame_, recordSources_);
}

}  // namespace engine
