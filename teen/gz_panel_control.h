#pragma once
// GZPanelControl: a plain panel that shows and hides its own object.
#include "engine/core/component.h"

class GZPanelControl : public engine::Component {
public:
    std::string typeName() const override { return "GZPanelControl"; }

    void OpenClick();
    void CloseClick();
};
