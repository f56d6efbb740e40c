#pragma once
// Small helpers the screens share: alpha of a drawn element, the tween system.
#include "engine/core/colored.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

namespace slidebox {

// Sets the alpha of a graphic (image or text), keeping its colour; nothing when it is gone.
template <class G>
void SetAlpha(const engine::Ref<G>& graphic, float alpha) {
    if (G* g = graphic.get()) {
        engine::Color c = g->color();
        c.a = alpha;
        g->setColor(c);
    }
}

template <class G>
float AlphaOf(const engine::Ref<G>& graphic) {
    const G* g = graphic.get();
    return g ? g->color().a : 0.0f;
}

// The tween system of the world an object lives in, or null.
template <class T>
engine::Tweens* TweensOf(const engine::Ref<T>& any) {
    if (T* o = any.get()) return o->world().template system<engine::Tweens>();
    return nullptr;
}

}  // namespace slidebox
