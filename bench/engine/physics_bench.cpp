// Cost of the 2D physics pass of one frame: 500 colliders (boxes and
// circles, some turned) wandering over a board, with their overlaps found
// and the begin/end reports delivered. Target: a small part of a 33 ms frame.
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/physics2d.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

class Counter : public engine::Component {
public:
    void onTriggerEnter(engine::Component&) override { ++reports; }
    void onTriggerExit(engine::Component&) override { ++reports; }
    long reports = 0;
};

void BM_Physics2DFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::World world;
    auto& physics = world.addSystem(std::make_unique<engine::Physics2D>());
    std::mt19937 rng(11);
    // About as dense as a puzzle board: a few neighbours each.
    float side = std::sqrt(static_cast<float>(count)) * 1.6f;
    std::uniform_real_distribution<float> pos(-side / 2, side / 2), unit(0, 1);
    struct Mover {
        engine::GameObject* object;
        engine::Vec3 velocity;
    };
    std::vector<Mover> movers;
    std::vector<Counter*> counters;
    for (int i = 0; i < count; ++i) {
        auto& o = world.createObject("Collider");
        o.setLocalPosition({pos(rng), pos(rng), 0});
        o.setLocalEulerAngles({0, 0, i % 4 == 0 ? 30.0f : 0.0f});
        if (i % 3 == 0) o.addComponent<engine::CircleCollider2D>().radius = 0.45f;
        else o.addComponent<engine::BoxCollider2D>().size = {0.9f, 0.9f};
        counters.push_back(&o.addComponent<Counter>());
        float angle = unit(rng) * 2 * engine::kPi;
        movers.push_back({&o, engine::Vec3{std::cos(angle), std::sin(angle), 0} * 0.05f});
    }
    for (auto _ : state) {
        for (Mover& m : movers) {
            engine::Vec3 p = m.object->localPosition() + m.velocity;
            if (std::abs(p.x) > side / 2) m.velocity.x = -m.velocity.x;
            if (std::abs(p.y) > side / 2) m.velocity.y = -m.velocity.y;
            m.object->setLocalPosition(p);
        }
        physics.afterUpdate(world);
    }
    long reports = 0;
    for (Counter* c : counters) reports += c->reports;
    state.counters["contacts"] = static_cast<double>(physics.contactCount());
    state.counters["reports/frame"] = static_cast<double>(reports) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Physics2DFrame)->Arg(100)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
