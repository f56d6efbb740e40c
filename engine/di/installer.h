#pragma once
// An installer declares bindings on a container. Scene installers are usually
// components that carry their scene records; settings installers read files.
namespace engine::di {

class Container;

class Installer {
public:
    virtual ~Installer() = default;
    virtual void InstallBindings(Container& container) = 0;
};

}  // namespace engine::di
