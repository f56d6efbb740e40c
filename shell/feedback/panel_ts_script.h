#pragma once
// PanelTSScript: a message panel, shown with a body text and hidden again.
// It sits on the panel's own object.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

class PanelTSScript : public engine::Component {
public:
    std::string typeName() const override { return "PanelTSScript"; }

    engine::Ref<engine::Text> nTxt;  // the body text

    void ShowPanel(const std::string& nBody);
    void HidPanel();
};
