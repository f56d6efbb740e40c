/*
 * Overlays the four teleport colours from the editor settings file on built-in ones. Load opens
 * the file and passes it to Read, which starts from Defaults and lets the field table replace only
 * the colours that are given correctly.
 */
#include "games/slidebox/installers/editor_settings_installer.h"

#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_record.h"

namespace slidebox {

EditorSettings EditorSettingsInstaller::Defaults() {
    EditorSettings s;
    s.NormalTeleport1 = {0.31f, 0.76f, 0.97f, 1};
    s.PressedTeleport1 = {0.12f, 0.45f, 0.68f, 1};
    s.NormalTeleport2 = {0.99f, 0.72f, 0.30f, 1};
    s.PressedTeleport2 = {0.72f, 0.45f, 0.08f, 1};
    return s;
}

namespace {

constexpr SettingsField<EditorSettings> kEditorFields[] = {
    {"NormalTeleport1", &EditorSettings::NormalTeleport1},
    {"PressedTeleport1", &EditorSettings::PressedTeleport1},
    {"NormalTeleport2", &EditorSettings::NormalTeleport2},
    {"PressedTeleport2", &EditorSettings::PressedTeleport2},
};

}  // namespace

EditorSettings EditorSettingsInstaller::Read(const SettingsSection& file) {
    // Starting from the full set matters: a colour that is missing or has a channel outside 0 .. 1
    // is logged and left as it stands here.
    EditorSettings s = Defaults();
    // The palette and the pictures are for making levels; the game does not read them.
    ReadRecord(file, s, kEditorFields, {"Color1", "Color2", "Color3", "Color4", "DirChangerColor", "images"});
    return s;
}

EditorSettings EditorSettingsInstaller::Load(const engine::Resources* resources) {
    return Read(SettingsSection::Load(resources, settings_paths::kEditorSettings));
}

}  // namespace slidebox
