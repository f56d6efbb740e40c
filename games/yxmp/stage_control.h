#pragma once
// StageControl: the stage screen's board. ShowMap builds the cells ("MapItem"
// + k) and then the pieces ("OprItem" + k, with their box colliders on the
// layer "Item") of the stage in DataHandler under MapPanel, centred, pieces
// above cells; MapPanel is scaled down uniformly when a board would not fit
// the board area (the cells' local positions stay as laid out). Swipes on
// MapPanel's detector (UIItemMove) move the pieces. use_time counts the
// seconds on the stage while the screen is active. A passed board takes no
// more moves until ShowMap builds a stage again (next, replay, the list);
// while the pass panel is hidden over it, 查看成绩 brings the panel back.
// One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "games/yxmp/rules.h"
#include "shell/feedback/ui_item_move.h"
#include "shell/play/subscription.h"

#include <vector>

namespace yxmp {

class StageControl : public engine::Component {
public:
    static engine::Ref<StageControl> Instance;

    std::string typeName() const override { return "StageControl"; }

    engine::Ref<engine::Text> TitleText;
    engine::Ref<engine::GameObject> MapPanel;  // carries the swipe detector
    engine::Color UnderColor = engine::Color::rgb(0xB8B4AA);   // cells
    engine::Color NormalColor = engine::Color::rgb(0x3D7DD8);  // a piece on no target
    engine::Color ErrorColor = engine::Color::rgb(0xD64545);   // on another number's target
    engine::Color RightColor = engine::Color::rgb(0x3BA55C);   // on its own target
    int ItemWidth = kItemPitch, ItemHeight = kItemPitch;
    int ItemXcount = 0, ItemYcount = 0;
    float use_time = 0;
    bool passed = false;  // the stage on the board is passed: swipes move nothing
    engine::Ref<engine::GameObject> ResultButton;  // 查看成绩, shown while a passed board's panel is hidden
    std::vector<engine::Ref<engine::GameObject>> item_list;
    // The board area on the stage screen: larger boards are scaled to fit.
    float AreaWidth = kBoardAreaWidth, AreaHeight = kBoardAreaHeight;

    void ShowMap();
    void DelMap();
    int UseTime() const { return static_cast<int>(use_time); }
    void OnGridMove(engine::GameObject& obj, UIMoveType type);
    // The stage is passed: the board takes no more moves.
    void Pass();
    // The pass panel was hidden: a passed board offers its result again.
    void OfferResult();
    // 查看成绩: the pass panel over the passed board again.
    void OnResultClick();

    void OnLevelClick();
    void OnHomeClick();
    void OnEditClick();

protected:
    void awake() override;
    void update() override;

private:
    play::Subscription moves_;
};

// The cell template, a resource of the game's folder: a rounded picture
// with one text child, on the layer "Item".
inline constexpr const char* kCellTemplate = "YXMP/Prefabs/MapItem";
// Registers the cell template with the resources (once).
void RegisterCellTemplate(engine::World& world);

}  // namespace yxmp
