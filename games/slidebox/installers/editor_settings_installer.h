#pragma once
// EditorSettingsInstaller: the level editor's settings file. The game reads
// only the two teleport colour schemes from it; the palette, the direction
// changer colour and the object images in the file serve the level tools.
#include "games/slidebox/field/editor_settings.h"

namespace engine { class Resources; }

namespace slidebox {

class SettingsSection;

struct EditorSettingsInstaller {
    // The teleport colours of "Settings/EditorSettings" over the defaults.
    static EditorSettings Load(const engine::Resources* resources);
    static EditorSettings Read(const SettingsSection& file);
    // The colours the shipped levels are made with.
    static EditorSettings Defaults();
};

}  // namespace slidebox
