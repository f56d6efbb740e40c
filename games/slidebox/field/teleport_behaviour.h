#pragma once
// The look of a teleport: one of the "Anims" sprites lit in turn so the
// light circles the ring, a shake when a square enters, and fades.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

#include <vector>

namespace slidebox {

class TeleportBehaviour : public engine::Component {
public:
    std::string typeName() const override { return "TeleportBehaviour"; }

    float flashTime = 0.15f;  // seconds each anim sprite stays lit
    float shakeTime = 0.1f;   // seconds of each half of a shake
    std::vector<engine::Ref<engine::SpriteRenderer>> animSprites;
    std::vector<engine::Ref<engine::SpriteRenderer>> strokeSprites;
    bool canAnim = false;
    engine::Vec3 initScale{0, 0, 0};  // zero until the component first runs
    engine::Color ColorNormal{1, 1, 1, 1};
    engine::Color ColorPressed{1, 1, 1, 1};

    void Shake();
    void ChangeTransparency(float alpha, float duration);

protected:
    void onEnable() override;
    void onDisable() override { canAnim = false; }

private:
    void FirstRun();
    void StartFlashing();
    engine::Routine Flashing(unsigned generation);
    engine::Routine ResumeAfter(float seconds);

    unsigned flashGeneration_ = 0;  // a newer flashing routine ends the older one
};

}  // namespace slidebox
