/*
 * Small components for app start and app-wide keys: frame rate, telemetry switches, a debug text
 * panel, an object kept across loads, and Escape. Most do their work once on waking or being
 * enabled; EscapeKey polls each frame and goes through the dialogs' own controllers to close them.
 */
#include "shell/hub/startup.h"

#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "shell/hub/scene_load.h"
#include "shell/hub/upper_canvas_controy.h"
#include "shell/lock/lock_control.h"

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

// Appends without a line break and returns itself, so calls can be chained; the text grows until
// something else clears it.
DebugControl& DebugControl::WriteText(const std::string& msg) {
    if (PrintPanel && !PrintPanel->activeSelf()) PrintPanel->setActive(true);
    if (PrintText) PrintText->text += msg;
    return *this;
}

void TTGameOndestroy::onEnable() {
    // Enabling can happen many times, but the registration below is needed once.
    if (enabledOnce_) return;
    enabledOnce_ = true;
    nInstace.reset(this);
    world().keepOnLoad(gameObject());
}

namespace {

// An unset panel, or one whose parent is hidden, counts as closed.
bool shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeInHierarchy(); }

// Closes the hub dialog that is open, as its own close button does; false
// when none is.
bool closeOpenHubDialog() {
    // The lock dialog is tried first, and each key press closes one dialog at most.
    if (auto* lock = LockControl::Instance.get(); lock && shown(lock->LockPanel)) {
        lock->OnCloseClick();
        return true;
    }
    if (auto* upper = UpperCanvasControy::nInstace.get()) {
        if (shown(upper->tsPanel)) {
            upper->HidTsPanel();
            return true;
        }
        if (shown(upper->otherPanel)) {
            upper->HidOtherGame();
            return true;
        }
    }
    return false;
}

}  // namespace

void EscapeKey::update() {
    auto* events = world().system<engine::EventSystem>();
    if (!events || !events->keyPressed("Escape")) return;
    // Quitting is asked for only when no dialog was there to close.
    if (!quitOnEscape) SceneLoad::ReturnToHub(world());
    else if (!closeOpenHubDialog()) world().requestQuit();
}
