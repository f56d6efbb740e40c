#pragma once
// SceneContext: the component that gives a scene its container. It runs its
// installers in the order they were added and starts the container when the
// scene starts (before the scene's first update), ticks it every frame and
// disposes it when the scene ends (its object is destroyed).
#include "engine/core/component.h"
#include "engine/di/container.h"
#include "engine/di/installer.h"

#include <memory>
#include <vector>

namespace engine::di {

class SceneContext : public Component {
public:
    // An installer the context does not own, such as a component on its object.
    void AddInstaller(Installer& installer) { installers_.push_back(&installer); }
    void AddInstaller(std::unique_ptr<Installer> installer);

    // Made on first use; bindings may be added before the scene starts.
    Container& container();
    bool started() const { return container_ && container_->phase() == Container::Phase::Started; }

    std::string typeName() const override { return "SceneContext"; }

protected:
    void start() override;
    void update() override;
    void onDestroy() override;

private:
    std::vector<Installer*> installers_;
    std::vector<std::unique_ptr<Installer>> ownedInstallers_;
    std::unique_ptr<Container> container_;
};

}  // namespace engine::di
