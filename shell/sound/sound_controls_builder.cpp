#include "shell/sound/sound_controls_builder.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "shell/sound/sound_control.h"
#include "shell/ui/widgets.h"

using engine::GameObject;
using engine::Vec2;

namespace {

constexpr float kDiameter = 64;
constexpr float kGap = 12;
constexpr int kLabelSize = 20;

// One round switch. The "on" look (the Clean button, shown while the channel
// plays) is filled with the primary colour; the "off" look (the Player
// button) is a plain surface with muted text crossed by a slash.
GameObject& switchButton(GameObject& parent, const std::string& name, const std::string& text, Vec2 pos, bool onLook) {
    engine::Button& button = widgets::button(parent, name, text, pos, {kDiameter, kDiameter}, widgets::ButtonKind::Icon);
    GameObject& o = button.gameObject();
    auto* label = o.find("Text")->getComponent<engine::Text>();
    label->fontSize = kLabelSize;
    label->bold = true;
    if (onLook) {
        o.getComponent<engine::Image>()->setColor(theme::primary);
        label->setColor(theme::onPrimary);
    } else {
        label->setColor(theme::inkMuted);
        auto& slash = widgets::rect(o, "Slash", {0, 0}, {kDiameter * 0.86f, 4}, theme::accent.withAlpha(0.85f));
        slash.raycastTarget = false;
        slash.gameObject().setLocalEulerAngles({0, 0, -45});
        slash.gameObject().setSiblingIndex(0);  // under the label, which stays readable
    }
    return o;
}

}  // namespace

const std::vector<std::string>& SoundClipPaths() {
    static const std::vector<std::string> paths{"Sounds/bg", "Sounds/tap", "Sounds/success", "Sounds/failure"};
    return paths;
}

SoundControl& BuildSoundControls(GameObject& persistentRoot, GameObject& hubOnly) {
    engine::World& world = persistentRoot.world();
    GameObject& holder = world.createObject("SoundControl", &persistentRoot);
    auto& control = holder.addComponent<SoundControl>();

    // On a return to the hub this copy of the persistent root gives way to the
    // live one, whose clips are loaded already: reading them again is wasted.
    const bool clipsLoaded = static_cast<bool>(SoundControl::nInstace);
    auto* resources = world.system<engine::Resources>();
    if (!resources) {
        engine::log().warn("no resources: the app plays no sounds");
    } else if (!clipsLoaded) {
        for (const auto& path : SoundClipPaths())
            if (auto clip = resources->loadClip(path)) control.sounds.push_back(std::move(clip));
    }

    // Top-right corner of the 720 × 1280 canvas: music, then sound. Each pair
    // shares one place; only one of a pair shows at a time.
    // The corner is kept tight so the row stays clear of the hub's title.
    const Vec2 rowSize{2 * kDiameter + kGap, kDiameter};
    const Vec2 rowPos{360 - 20 - rowSize.x / 2, 640 - 16 - rowSize.y / 2};
    GameObject& row = widgets::node(hubOnly, "SoundBtns", rowPos, rowSize);
    const Vec2 music{-(kDiameter + kGap) / 2, 0}, sound{(kDiameter + kGap) / 2, 0};
    control.CleanMusicBtnObj.reset(&switchButton(row, "CleanMusicBtn", "音乐", music, true));
    control.PlayerMusicBtnObj.reset(&switchButton(row, "PlayerMusicBtn", "音乐", music, false));
    control.CleanSoundBtnObj.reset(&switchButton(row, "CleanSoundBtn", "音效", sound, true));
    control.PlayerSoundBtnObj.reset(&switchButton(row, "PlayerSoundBtn", "音效", sound, false));
    return control;
}
