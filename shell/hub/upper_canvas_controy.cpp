/*
 * Switches two overlay panels on and off, and writes the tip's title and body into text components
 * found by path before the tip appears.
 */
#include "shell/hub/upper_canvas_controy.h"

#include "engine/core/log.h"
#include "engine/ui/graphic.h"

engine::Ref<UpperCanvasControy> UpperCanvasControy::nInstace;

void UpperCanvasControy::ShowTsPanel(const std::string& title, const std::string& body) {
    // A missing object or text is only logged, so the panel still opens with whatever could be
    // set.
    auto setText = [&](const char* path, const std::string& value) {
        engine::GameObject* o = gameObject().find(path);
        auto* text = o ? o->getComponent<engine::Text>() : nullptr;
        if (text) text->text = value;
        else engine::log().warn("tip panel text {} is missing", path);
    };
    setText("TSPanel/title", title);
    setText("TSPanel/Body", body);
    if (tsPanel) tsPanel->setActive(true);
}

void UpperCanvasControy::HidTsPanel() {
    if (tsPanel) tsPanel->setActive(false);
}

void UpperCanvasControy::ShowOtherGame() {
    if (otherPanel) otherPanel->setActive(true);
}

void UpperCanvasControy::HidOtherGame() {
    if (otherPanel) otherPanel->setActive(false);
}
