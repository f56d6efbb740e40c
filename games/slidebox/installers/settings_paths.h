/*
 * Names the resource paths of the settings files; SettingsSection::Load opens such a path and also
 * begins the places named in its log messages with it.
 */
#pragma once
// The game's settings files, as resource paths.
namespace slidebox::settings_paths {
inline constexpr const char* kGameSettings = "Settings/GameSettings";
inline constexpr const char* kMenuSettings = "Settings/MenuSettings";
inline constexpr const char* kLeaderBoardSettings = "Settings/LeaderBoardSettings";
inline constexpr const char* kSharingSettings = "Settings/SharingSettings";
inline constexpr const char* kEditorSettings = "Settings/EditorSettings";
}  // namespace slidebox::settings_paths
