#pragma once
// Star: a set of objects that survive scene loads. The first Star keeps its
// objects (and those handed to SetOndestroy) across loads; a later copy only
// shows its own. When the Star goes, it takes all of them along and lets the
// platform give back memory.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>
#include <vector>

class Star : public engine::Component {
public:
    static engine::Ref<Star> nInstace;

    std::string typeName() const override { return "Star"; }

    std::vector<engine::Ref<engine::GameObject>> obj;      // set in the scene
    std::vector<engine::Ref<engine::GameObject>> objList;  // added at run time

    // Keeps `o` (with its root) across scene loads and adds it to objList.
    void SetOndestroy(engine::GameObject& o);

protected:
    void awake() override;
    void onDestroy() override;
};
