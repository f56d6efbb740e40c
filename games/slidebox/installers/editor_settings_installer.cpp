#include "games/slidebox/installers/editor_settings_installer.h"

#include "games/slidebox/installers/settings_paths.h"
#include "games/slidebox/installers/settings_section.h"

namespace slidebox {

EditorSettings EditorSettingsInstaller::Defaults() {
    EditorSettings s;
    s.NormalTeleport1 = {0.31f, 0.76f, 0.97f, 1};
    s.PressedTeleport1 = {0.12f, 0.45f, 0.68f, 1};
    s.NormalTeleport2 = {0.99f, 0.72f, 0.30f, 1};
    s.PressedTeleport2 = {0.72f, 0.45f, 0.08f, 1};
    return s;
}

EditorSettings EditorSettingsInstaller::Read(const SettingsSection& file) {
    EditorSettings s = Defaults();
    file.Read("NormalTeleport1", s.NormalTeleport1);
    file.Read("PressedTeleport1", s.PressedTeleport1);
    file.Read("NormalTeleport2", s.NormalTeleport2);
    file.Read("PressedTeleport2", s.PressedTeleport2);
    return s;
}

EditorSettings EditorSettingsInstaller::Load(const engine::Resources* resources) {
    return Read(SettingsSection::Load(resources, settings_paths::kEditorSettings));
}

}  // namespace slidebox
