/*
 * Keeps the first root alive across scene loads and makes later copies remove themselves, with
 * nInstace marking which came first.
 */
#include "shell/hub/not_destroy.h"

#include "engine/core/world.h"

engine::Ref<NotDestroy> NotDestroy::nInstace;

namespace {
void setAll(std::vector<engine::Ref<engine::GameObject>>& objects, bool active) {
    for (auto& o : objects)
        if (o) o->setActive(active);
}
}  // namespace

void NotDestroy::awake() {
    if (nInstace) {
        world().destroy(gameObject());
        // The copy's overlay is hidden as well, so it does not show beside the kept one.
        ShowCreate(false);
        return;
    }
    ShowCreate(true);
    nInstace.reset(this);
    world().keepOnLoad(gameObject());
}

void NotDestroy::HidTry(bool isShow) { setAll(HidObj, isShow); }
void NotDestroy::ShowCreate(bool isShow) { setAll(createObj, isShow); }
