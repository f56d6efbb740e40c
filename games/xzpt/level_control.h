#pragma once
// LevelControl: the mode list. Its six buttons start the modes; under each
// the mode's best time.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "games/xzpt/rules.h"

#include <map>
#include <string>

namespace XZPT {

class LevelControl : public engine::Component {
public:
    std::string typeName() const override { return "LevelControl"; }

    std::map<int, engine::Ref<engine::Text>> bestTexts;  // mode value → its best-time line

    void OnShow4Click() { Play(GameMode::Show4X4); }
    void OnShow6Click() { Play(GameMode::Show6X6); }
    void OnShow8Click() { Play(GameMode::Show8X8); }
    void OnHide4Click() { Play(GameMode::Hide4X4); }
    void OnHide6Click() { Play(GameMode::Hide6X6); }
    void OnHide8Click() { Play(GameMode::Hide8X8); }

    // The best-time lines from the game's store.
    void Refresh();

private:
    void Play(GameMode mode);
};

}  // namespace XZPT
