#pragma once
// CreatMap: the level creation tool, shown while an authoring root is set.
// It builds an empty board of any size under the play board's parent; with
// no target board the taps are recorded as the level's solution. The save
// button writes the board and its taps as a level file
// ("Gamehbdd/Map<n>.json" under the authoring root, n the level number
// entered, digits only), in the format the game loads.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "games/hbdd/level_file.h"
#include "shell/play/level_files.h"

#include <optional>
#include <string>
#include <vector>

namespace hbdd {

class CreatMap : public engine::Component {
public:
    // Level numbers the save button accepts.
    static constexpr int kMaxSavedLevel = play::kMaxAuthoredLevel;

    std::string typeName() const override { return "CreatMap"; }

    engine::Ref<engine::InputField> nInput;     // board size
    engine::Ref<engine::InputField> loadInput;  // level number (load and save)
    float wightCub = 128;                       // cell pitch
    engine::Ref<engine::GameObject> mapParent;
    engine::Ref<engine::Text> statusText;       // what the last save did

    void CreateMapClick();
    void LoadLeve();
    // The authoring switch: opens the tool (both boards cleared, the clock
    // stopped) or closes it and plays the level last loaded.
    void ShowTool(bool show);
    // Writes the board made as level loadInput; false (with the reason in the
    // status line and the log) when there is nothing to save, the number is
    // not a level number or the file cannot be written.
    bool SaveMapClick();

    // The level the board under mapParent makes: its cells' colours and the
    // taps still in effect (a cell tapped an even number of times cancels
    // out), laid out to fit the stage.
    std::optional<LevelFile> MadeLevel() const;
    // "12" → 12; nullopt unless the text is digits only within 1..kMaxSavedLevel.
    static std::optional<int> ParseLevelNumber(const std::string& text);

private:
    void Status(const std::string& text, bool fault);
};

}  // namespace hbdd
