#pragma once
// EditControl: the stage editor, reachable only with an authoring root. It
// edits the stage grids in memory: create a board of a typed size (1 to 16
// a side), choose a cell, set its board and piece values (0 or more; key D
// makes it a hole, key A plain, while no text entry has the focus), try the
// stage on the board, save it as DIR/YXMP/Config/Stage<n>.txt under the
// authoring root (n typed as digits only, 1 to 9999; written whole or not
// at all). The status line says what was done or why not. One per scene.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "games/yxmp/rules.h"

#include <vector>

namespace yxmp {

class EditItem;

class EditControl : public engine::Component {
public:
    static engine::Ref<EditControl> Instance;

    std::string typeName() const override { return "EditControl"; }

    engine::Ref<engine::GameObject> MapPanel;
    engine::Ref<engine::InputField> XcountInput, YcountInput, IndexInput, MgridInput, OgridInput;
    engine::Ref<engine::Text> StatusText;
    int ItemWidth = kItemPitch, ItemHeight = kItemPitch;
    int ItemXcount = 0, ItemYcount = 0;
    engine::Ref<EditItem> chose_item;
    std::vector<engine::Ref<engine::GameObject>> item_list;
    float AreaWidth = kBoardAreaWidth, AreaHeight = 560;

    void ShowMap();
    void OnCreateClick();
    void OnGridClick(EditItem& item);
    void OnSetClick();
    void OnTryClick();
    // False (the reason in the status line and the log) when nothing was written.
    bool OnSaveClick();

protected:
    void awake() override;
    void update() override;

private:
    void Clear();
    void Status(const std::string& text, bool fault);
};

}  // namespace yxmp
