/*
 * Ties a container to a scene object: installers fill it and it starts in start, ticks in update
 * and is disposed in onDestroy.
 */
#include "engine/di/scene_context.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"

#include <exception>

namespace engine::di {

void SceneContext::AddInstaller(std::unique_ptr<Installer> installer) {
    if (!installer) return;
    installers_.push_back(installer.get());
    ownedInstallers_.push_back(std::move(installer));
}

Container& SceneContext::container() {
    if (!container_) container_ = std::make_unique<Container>(&world());
    return *container_;
}

void SceneContext::start() {
    Container& c = container();
    for (Installer* installer : installers_) {
        // A failed installer does not stop the others; what it bound before throwing stays bound.
        try {
            installer->InstallBindings(c);
        } catch (const std::exception& e) {
            engine::log().error("di: an installer of '{}' failed: {}", gameObject().name(), e.what());
        }
    }
    c.Start();
}

void SceneContext::update() {
    if (container_) container_->Tick();
}

void SceneContext::onDestroy() {
    // The container is disposed but not reset, so container() keeps returning this one.
    if (container_) container_->Dispose();
}

}  // namespace engine::di
