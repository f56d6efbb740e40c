#pragma once
// A runtime on a headless backend drawing a canvas with one image: a screen
// that does not change by itself, for the frame loop's tests.
#include "engine/backends/headless_backend.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace runtime_testing {

struct StillScreen {
    StillScreen() : backend({360, 640}), runtime(world, backend) {
        engine::GameObject& canvas = engine::createCanvas(world, "Canvas").gameObject();
        box = &world.createObject("Box", &canvas);
        engine::placeRect(*box, {0, 0}, {200, 100});
        image = &box->addComponent<engine::Image>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) runtime.frame(1.0f / 30);
    }

    engine::World world;
    engine::HeadlessBackend backend;
    engine::Runtime runtime;
    engine::GameObject* box = nullptr;
    engine::Image* image = nullptr;
};

}  // namespace runtime_testing
