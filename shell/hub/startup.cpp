#include "shell/hub/startup.h"

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "shell/hub/scene_load.h"

engine::Ref<DebugControl> DebugControl::Instance;
engine::Ref<TTGameOndestroy> TTGameOndestroy::nInstace;

void BasicSetup::awake() { world().time().targetFrameRate = FrameRate; }

void EngineTelemetryOff::awake() {
    auto& t = world().telemetry();
    t.telemetry = false;
    t.deviceStatistics = false;
    t.startupInitialisation = false;
    t.limitUserTracking = false;
    t.performanceReporting = false;
}

void DebugControl::awake() {
    Instance.reset(this);
    if (PrintPanel) PrintPanel->setActive(false);
}

DebugControl& DebugControl::WriteText(const std::string& msg) {
    if (PrintPanel && !PrintPanel->activeSelf()) PrintPanel->setActive(true);
    if (PrintText) PrintText->text += msg;
    return *this;
}

void TTGameOndestroy::onEnable() {
    if (enabledOnce_) return;
    enabledOnce_ = true;
    nInstace.reset(this);
    world().keepOnLoad(gameObject());
}

void EscapeKey::update() {
    auto* events = world().system<engine::EventSystem>();
    if (!events || !events->keyPressed("Escape")) return;
    if (quitOnEscape) world().requestQuit();
    else SceneLoad::ReturnToHub(world());
}
