#include "teen/fcm_not_destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"

engine::Ref<FCMNotDestroy> FCMNotDestroy::nInstace;

void FCMNotDestroy::awake() {
    if (nInstace) {
        world().destroy(gameObject());  // marks the whole copy: none of its parts wakes
        return;
    }
    nInstace.reset(this);
    world().keepOnLoad(gameObject());
}
