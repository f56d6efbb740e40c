#include "shell/feedback/star.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

engine::Ref<Star> Star::nInstace;

namespace {
void showAll(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& o : objects)
        if (o) o->setActive(true);
}
}  // namespace

void Star::awake() {
    if (nInstace) {
        showAll(obj);
        showAll(objList);
        return;
    }
    nInstace.reset(this);
    for (const auto& o : obj) {
        if (!o) continue;
        world().keepOnLoad(*o);
        o->setActive(true);
    }
}

void Star::SetOndestroy(engine::GameObject& o) {
    world().keepOnLoad(o);
    objList.emplace_back(&o);
}

void Star::onDestroy() {
    for (auto* list : {&obj, &objList})
        for (const auto& o : *list)
            if (auto* target = o.get(); target && !target->destroyed()) world().destroy(*target);
    // The engine frees an object's memory and its pictures as soon as nothing
    // holds them, so there is nothing more to ask it for here.
    engine::log().debug("Star on '{}' gone: its objects are destroyed; memory and unused resources go with them",
                        gameObject().path());
}
