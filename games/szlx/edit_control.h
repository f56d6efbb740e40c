#pragma once
// EditControl: the 数字连线 stage editor, on the editor panel (only reachable
// with an authoring root). It loads a stage into an editable grid under
// "Canvas/EditorPanel/MapPanel", makes an empty grid of up to 16 × 16, lets
// the author pick a cell and set its number or delete it (Delete, while no
// text entry has the focus), and saves the grid as
// "SZLX/Stage/Stage<EditStage>.txt" under the authoring root; try saves and,
// when that worked, plays it. A status line says what was written or why not.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "games/szlx/rules.h"

#include <optional>
#include <string>

namespace szlx {

class ItemData;

class EditControl : public engine::Component {
public:
    static engine::Ref<EditControl> Instance;
    static constexpr const char* kMapPath = "Canvas/EditorPanel/MapPanel";

    std::string typeName() const override { return "EditControl"; }

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::InputField> XcountInput, YcountInput, GridInput;
    engine::Ref<engine::GameObject> GridsetPanel;
    engine::Ref<engine::Text> StatusText;

    int ItemWidth = 100, ItemHeight = 100;
    int ItemXcount = 0, ItemYcount = 0;
    int EditStage = 1;
    engine::Color ChoseColor{1, 0.92f, 0.016f, 1};  // yellow
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Ref<ItemData> ChoseItem;
    engine::Vec2 MapArea{660, 760};  // what the map panel holds at scale 1

    void ShowMap(int stage);
    void LoadMap();
    void CreateMap();
    void DeleteMap();
    void OnCreateClick();
    void OnSetClick();
    // Writes the grid; false (the reason in the status line) when it was not written.
    bool OnSaveClick();
    void OnTryClick();
    // The back button: to the stage as it was.
    void OnCloseClick();
    void SetChose(ItemData& data);
    void ResetChose();

    // The grid as it stands: each position's value, −1 where there is no cell.
    Stage Grid() const;
    // The cell named "Item<index>" on the map, leaving out those going this frame.
    ItemData* CellAt(int index) const;

protected:
    void awake() override;
    void update() override;

private:
    engine::GameObject* mapPanel() const;
    void addCell(engine::GameObject& parent, int index, int value);
    void fit();
    void Status(const std::string& text, bool fault);
    ItemData* cellUnderPress() const;
};

}  // namespace szlx
