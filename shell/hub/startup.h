#pragma once
// The hub's small start-up components.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <sstream>
#include <string>

// Sets the engine's target frame rate.
class BasicSetup : public engine::Component {
public:
    std::string typeName() const override { return "BasicSetup"; }
    int FrameRate = 30;

protected:
    void awake() override;
};

// Switches off every usage-report switch of the engine.
class EngineTelemetryOff : public engine::Component {
public:
    std::string typeName() const override { return "EngineTelemetryOff"; }

protected:
    void awake() override;
};

// An on-screen debug print panel.
class DebugControl : public engine::Component {
public:
    static engine::Ref<DebugControl> Instance;
    std::string typeName() const override { return "DebugControl"; }

    engine::Ref<engine::GameObject> PrintPanel;
    engine::Ref<engine::Text> PrintText;

    template <class T>
    DebugControl& Write(const T& msg) {
        std::ostringstream text;
        text << msg;
        return WriteText(text.str());
    }
    DebugControl& WriteText(const std::string& msg);

protected:
    void awake() override;
};

// Kept across scene loads once enabled. It has no duplicate check, so every
// hub load keeps one more (empty) object.
class TTGameOndestroy : public engine::Component {
public:
    static engine::Ref<TTGameOndestroy> nInstace;
    std::string typeName() const override { return "TTGameOndestroy"; }

protected:
    void onEnable() override;

private:
    bool enabledOnce_ = false;
};

// Escape on the hub quits; in a game scene it goes back to the hub.
class EscapeKey : public engine::Component {
public:
    std::string typeName() const override { return "EscapeKey"; }
    bool quitOnEscape = false;

protected:
    void update() override;
};
