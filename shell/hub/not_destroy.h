#pragma once
// NotDestroy: the persistent root. The app-wide services live on it or its
// children and survive every scene load. A second copy (the hub loaded again)
// removes itself.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <vector>

class NotDestroy : public engine::Component {
public:
    static engine::Ref<NotDestroy> nInstace;

    std::string typeName() const override { return "NotDestroy"; }

    std::vector<engine::Ref<engine::GameObject>> HidObj;     // hub-only objects
    std::vector<engine::Ref<engine::GameObject>> createObj;  // shown once the root is up

    void HidTry(bool isShow);
    void ShowCreate(bool isShow);

protected:
    void awake() override;
};
