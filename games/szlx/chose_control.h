#pragma once
// The 数字连线 level chooser: ShowLevel buttons, three to a row, odd rows
// shifted one pitch right; passed and open levels play when tapped, locked
// ones say why not. ChoseCreater builds the buttons from the cell template
// under "Canvas/ChosePanel/MapPanel/GridPanel" and scrolls to the current
// level's row; ChoseControl, on the chooser panel, takes the taps.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

#include <vector>

namespace szlx {

class ItemData;

class ChoseCreater : public engine::Component {
public:
    static engine::Ref<ChoseCreater> Instance;
    static constexpr const char* kMapPath = "Canvas/ChosePanel/MapPanel";
    static constexpr const char* kGridPath = "Canvas/ChosePanel/MapPanel/GridPanel";

    std::string typeName() const override { return "ChoseCreater"; }

    int ItemWidth = 100, ItemHeight = 100;  // button pitch

    // Where button i (0-based) lies among `count` buttons.
    engine::Vec2 PositionOf(int i, int count) const;
    // Builds or refreshes the buttons and brings curstage's row into view.
    void CreateMap(int curstage);

protected:
    void awake() override { Instance.reset(this); }

private:
    std::vector<ItemData*> buttons(engine::GameObject& grid) const;
};

class ChoseControl : public engine::Component {
public:
    static engine::Ref<ChoseControl> Instance;

    std::string typeName() const override { return "ChoseControl"; }

    engine::Ref<engine::GameObject> EditButton;

    void Show(int stage);
    void OnItemClick(ItemData& data);
    void OnEditClick();
    // The back button: to the stage as it was.
    void OnCloseClick();

protected:
    void awake() override { Instance.reset(this); }
};

}  // namespace szlx
