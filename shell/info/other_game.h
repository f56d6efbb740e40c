#pragma once
// OtherGame: the more-games panel of the overlay canvas. When it is created
// (at the latest when the panel is first shown) it fills the items under
// ItemParent from the recommended games known at that moment, once a run.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

class OtherGame : public engine::Component {
public:
    std::string typeName() const override { return "OtherGame"; }

    engine::Ref<engine::GameObject> ItemParent;  // children carry an OtherGameItem

    // Child i gets recommended game i, while both last.
    void Init();
    // Hides the panel.
    void CloseClick();

protected:
    void awake() override { Init(); }
};
