#pragma once
// NotPanelAnima: the toast. ShowText1 shows a text that floats up and fades
// from view; a new toast replaces the one showing and floats from the start
// again, so there is never more than one. Reached through nInstace.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <string>

class NotPanelAnima : public engine::Component {
public:
    static engine::Ref<NotPanelAnima> nInstace;

    std::string typeName() const override { return "NotPanelAnima"; }

    engine::Ref<engine::Text> animaText;  // the text that floats (its object moves and hides)
    engine::Vec3 starPosition;            // the text's world position when the toast was created

    void ShowText1(const std::string& nTxt);
    // The app's toast when there is one; a warning in the log otherwise.
    static void Show(const std::string& text);

protected:
    void awake() override;
};
