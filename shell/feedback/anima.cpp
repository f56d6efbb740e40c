#include "shell/feedback/anima.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/tween/tweens.h"

#include <cstdint>
#include <sstream>

namespace {

engine::Tweens* tweensOf(engine::GameObject& object) {
    auto* tweens = object.world().system<engine::Tweens>();
    if (!tweens) engine::log().warn("Anima: no tween system; '{}' jumps to the end of its animation", object.path());
    return tweens;
}

// The pop of one panel. A new pop ends the panel's earlier one first: a pop-out
// still running when the panel is opened again must not hide the reopened
// panel (nor call the callback) when it lands.
engine::TweenId popId(const engine::GameObject& panel) {
    std::ostringstream id;
    id << "Anima.pop@" << reinterpret_cast<std::uintptr_t>(&panel);
    return id.str();
}

void popOutDone(const engine::Ref<engine::GameObject>& panel) {
    if (auto* p = panel.get()) p->setActive(false);
    // A copy: the callback may start another pop that replaces dicCallFunc.
    if (auto call = Anima::dicCallFunc) call();
}

}  // namespace

void Anima::ShowAnima1(engine::GameObject& nTry, const std::string& id) {
    engine::Ref<engine::GameObject> target(nTry);
    auto hide = [target] {
        if (auto* t = target.get()) t->setActive(false);
    };
    auto* tweens = tweensOf(nTry);
    if (!tweens) {
        engine::Vec3 p = nTry.localPosition();
        nTry.setLocalPosition({p.x, UpNumber, p.z});
        hide();
        return;
    }
    tweens->kill(id);
    tweens->moveLocalAxisTo(nTry, engine::Axis::Y, UpNumber, animaTime).id(id).onComplete(hide);
}

void Anima::ShowPanelAnima(engine::GameObject& nPanel, std::function<void()> callFunc) {
    dicCallFunc = std::move(callFunc);
    auto* tweens = tweensOf(nPanel);
    if (tweens) tweens->kill(popId(nPanel));
    nPanel.setLocalScale(minVextor);
    nPanel.setActive(true);
    if (!tweens) {
        nPanel.setLocalScale(maxVextor);
        return;
    }
    tweens->scaleTo(nPanel, maxVextor, AnimaTime).id(popId(nPanel));
}

void Anima::HidPanelAnima(engine::GameObject& nPanel) {
    engine::Ref<engine::GameObject> panel(nPanel);
    auto* tweens = tweensOf(nPanel);
    if (!tweens) {
        nPanel.setLocalScale(minVextor);
        popOutDone(panel);
        return;
    }
    tweens->kill(popId(nPanel));
    tweens->scaleTo(nPanel, minVextor, AnimaTime).id(popId(nPanel)).onComplete([panel] { popOutDone(panel); });
}
