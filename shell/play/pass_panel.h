#pragma once
// PassPanel: the panel shown when a level is passed: a title, the time line
// ("Time/Text", under the caption 用时) and the buttons next ("NextBtn"),
// replay ("ReplayBtn") and, when the game has one there, home ("HomeBtn").
// Built hidden; Show fills the time line and shows it.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <functional>
#include <string>

namespace play {

struct PassPanelTexts {
    std::string title = "恭喜过关!";
    std::string next = "下一关";
    std::string replay = "重玩本关";
    std::string home;  // empty: no home button
};

class PassPanel : public engine::Component {
public:
    std::string typeName() const override { return "PassPanel"; }

    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> timeText;
    std::function<void()> onNext, onReplay, onHome;

    void Show(const std::string& time);
    void Hide();
    // The buttons.
    void Next();
    void Replay();
    void Home();
};

PassPanel& BuildPassPanel(engine::GameObject& canvas, const std::string& name, const PassPanelTexts& texts = {});

}  // namespace play
