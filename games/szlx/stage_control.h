#pragma once
// StageControl: the playing board of 数字连线. It shows a stage, counts the
// time spent on it and, every frame the pointer is held, grows or shortens
// the lines: a press picks the line of the first linked cell it touches
// (cut back to that cell), then the line follows the pointer onto unlinked
// neighbours by the stepping rule, and back over its own cells. The pointer's
// way since the last frame is walked cell by cell, so a quick drag that
// crosses cells between two frames takes each of them in order. Every cell
// on a line passes the stage. The lines show as strokes through the cells'
// centres (ShowLines). A passed board takes no more strokes; while its pass
// panel is hidden (×), 查看成绩 in the controls brings the panel back. On the
// stage panel, whose paths it uses.
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"

#include <vector>

namespace szlx {

class ItemData;

class StageControl : public engine::Component {
public:
    static engine::Ref<StageControl> Instance;
    // Where the cells are found by name (CheckLink of one cell).
    static constexpr const char* kItemPath = "Canvas/StagePanel/MapPanel/Item";
    // The guide hand's path from its start to its end, local x.
    static constexpr float kGuideFromX = -186, kGuideFromY = -100, kGuideToX = 230, kGuideSeconds = 3;

    std::string typeName() const override { return "StageControl"; }

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::GameObject> EditButton;
    engine::Ref<engine::GameObject> GuideImage;
    // The controls: 重来 and 选关, and 查看成绩 between them while a passed board's panel is hidden.
    engine::Ref<engine::GameObject> ResetButton, ChoseButton, ResultButton;
    // Where 重来 and 选关 stand (x, either side of the middle): two, or three with 查看成绩.
    static constexpr float kControlsX = 120, kControlsWithResultX = 230;

    float use_time = 0;   // seconds on the current stage
    int line_index = -1;  // the line being drawn
    bool FirstDown = true;  // the press has not picked a line yet
    std::vector<std::vector<engine::Ref<ItemData>>> line_list;

    void Show(int stage);
    void LoadStage(int stage);
    void Reset();
    void Clear();
    bool IsPass() const;
    int UseTime() const { return static_cast<int>(use_time); }
    // Whether a line ending on `curdata` may take `nextdata`.
    bool CheckLink(const ItemData& curdata, const ItemData& nextdata) const;
    // Whether any neighbour of `curdata` (found by path) may be taken from it.
    bool CheckLink(const ItemData& curdata) const;
    // Draws every line's stroke through its cells (and none elsewhere).
    void ShowLines();
    void StartGuide();
    void FinishGuide();

    // The pass panel was hidden over a passed board: its result is offered again.
    void OfferResult();
    // 查看成绩: the pass panel over the passed board again.
    void OnResultClick();

    void OnResetClick() { Reset(); }
    void OnChoseClick();
    void OnHomeClick();
    void OnEditClick();
    void OnHelpClick() {}

protected:
    void awake() override;
    void update() override;

private:
    // The cell of the playing grid under a window point, or nullptr.
    ItemData* cellAt(engine::Vec2 window) const;
    // The pointer reached `next` (a press picks, a held pointer draws).
    void reach(ItemData& next);
    // Every cell the pointer enters on its way from `from` to `to` (window pixels), in order.
    void walk(engine::Vec2 from, engine::Vec2 to);
    void startLines();
    void pick(ItemData& next);
    void draw(ItemData& next);
    // Resets and removes every cell after position `keep` of line `line`.
    void cutAfter(std::size_t line, std::size_t keep);
    // Shows or hides 查看成绩, with 重来 and 选关 making room for it.
    void showResultButton(bool on);

    bool held_ = false;          // the pointer was held last frame
    engine::Vec2 last_pointer_;  // where it was then, window pixels
    engine::Ref<ItemData> last_cell_;  // the cell it was over then
};

}  // namespace szlx
