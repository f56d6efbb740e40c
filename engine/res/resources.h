#pragma once
// Resources by path relative to the resource root ("Levels", "Gamehbdd/Map12",
// "info"): texts, images and folder listings; prefabs are builder functions
// registered by path. An authoring root, set by a flag, is where the in-game
// editors write; it is read before the resource root so edited files win.
//
// Paths are checked: an absolute path or one that climbs out with ".." is
// refused, so no caller can read or write outside the roots.
#include "engine/audio/audio_clip.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"
#include "engine/res/image_header.h"
#include "engine/res/picture_decode.h"

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources : public System {
public:
    using PrefabBuilder = std::function<GameObject&(World&, GameObject* parent)>;

    explicit Resources(std::filesystem::path root = {}) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    void setRoot(std::filesystem::path root) { root_ = std::move(root); }
    const std::filesystem::path& authoringRoot() const { return authoring_; }
    void setAuthoringRoot(std::filesystem::path root) { authoring_ = std::move(root); }

    // The text of a resource: the path as given, or with ".json" or ".txt".
    std::optional<std::string> loadText(const std::string& path) const;
    // A picture (PNG, JPEG) decoded to RGBA; nullptr (logged) when it cannot
    // be read or is over `imageLimits`.
    std::shared_ptr<const ImageData> loadImage(const std::string& path) const;
    ImageLimits imageLimits;
    // A sound ("Sounds/bg" finds Sounds/bg.wav or Sounds/bg.ogg), named by
    // the last part of its path ("bg"); nullptr (logged) when there is none.
    std::shared_ptr<const AudioClip> loadClip(const std::string& path) const;
    // Names of the entries of a folder (files without extension), sorted.
    std::vector<std::string> list(const std::string& folder) const;

    // Writes a text under the authoring root (creating folders); false when
    // there is no authoring root, the path is unsafe or the write fails.
    bool writeAuthored(const std::string& path, const std::string& text) const;

    void registerPrefab(const std::string& path, PrefabBuilder builder);
    bool hasPrefab(const std::string& path) const { return prefabs_.count(path) != 0; }
    // Builds the prefab under `parent`; nullptr (logged) for an unknown path.
    GameObject* instantiate(World& world, const std::string& path, GameObject* parent = nullptr) const;

    // True for a relative path that stays inside its root.
    static bool isSafePath(const std::string& path);

private:
    // The file `path` names under the authoring root, else the resource root,
    // trying each extension in turn ("" = the path as given); nullopt when
    // none exists or the path is refused (logged).
    std::optional<std::filesystem::path> locate(const std::string& path,
                                                std::initializer_list<const char*> extensions = {"", ".json",
                                                                                                 ".txt"}) const;

    std::filesystem::path root_;
    std::filesystem::path authoring_;
    std::map<std::string, PrefabBuilder> prefabs_;
};

}  // namespace engine
