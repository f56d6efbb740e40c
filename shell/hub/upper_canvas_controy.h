#pragma once
// UpperCanvasControy: the overlay above every scene, with the tip panel and
// the more-games panel.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

#include <string>

class UpperCanvasControy : public engine::Component {
public:
    static engine::Ref<UpperCanvasControy> nInstace;

    std::string typeName() const override { return "UpperCanvasControy"; }

    engine::Ref<engine::GameObject> tsPanel;
    engine::Ref<engine::GameObject> otherPanel;

    void ShowTsPanel(const std::string& title, const std::string& body);
    void HidTsPanel();
    void ShowOtherGame();
    void HidOtherGame();

protected:
    void awake() override { nInstace.reset(this); }
};
