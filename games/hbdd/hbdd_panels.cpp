/*
 * Builds the scene's panels from shared widgets and ties them to the game's components. Builders
 * store references to the widgets they make in component fields, and give the buttons callbacks
 * that run members of GameControl, StagePanel or CreatMap on a tap. BuildStage has to come first:
 * the pass and all-passed panels need the StagePanel it returns, and the creation tool works under
 * the play-board parent it stores in the game. The hint strip, chooser and creation tool are
 * switched off as the last step of their building.
 */
#include "games/hbdd/hbdd_panels.h"

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "games/hbdd/creat_map.h"
#include "games/hbdd/game_control.h"
#include "games/hbdd/level_art.h"
#include "games/hbdd/level_control.h"
#include "games/hbdd/level_item.h"
#include "games/hbdd/stage_panel.h"
#include "shell/play/game_frame.h"
#include "shell/play/level_grid.h"
#include "shell/play/member_action.h"
#include "shell/play/pass_panel.h"
#include "shell/ui/widgets.h"

#include <string>

namespace hbdd {

using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace {

// The areas sit at -178 and +178. With a width of 344 they span -350 to -6 and 6 to 350, which
// leaves a gap of 12 between the cards; a change to either number moves that gap.
constexpr float kAreaX = 178;     // centres of the two board areas
constexpr float kAreaY = 170;
constexpr Vec2 kAreaSize{344, 424};
// 16 more than kBoardSide (320), so the tint shows as a border of 8 units around a fitted board.
constexpr float kBackdropSide = 336;
// Pushed below the middle to make room for the caption: the backdrop's top edge is at -22 + 168 =
// 146, and the caption, centred at 212 - 34 = 178 and 48 high, ends at 154.
constexpr float kBoardY = -22;   // the board square inside its area

// One board area: a card with a caption and a tinted square behind the board
// parent, so white cells stand out from the card.
GameObject& boardArea(GameObject& stage, const std::string& name, const std::string& caption,
                      const std::string& parentName, float x) {
    GameObject& area = widgets::panel(stage, name, {x, kAreaY}, kAreaSize).gameObject();
    widgets::label(area, "Caption", caption, {0, kAreaSize.y / 2 - 34}, {kAreaSize.x - 24, 48}, theme::bodySize,
                   theme::inkMuted, true);
    auto& backdrop = widgets::rect(area, "Backdrop", {0, kBoardY}, {kBackdropSide, kBackdropSide}, theme::surfaceAlt);
    backdrop.shape.shape = engine::Shape::RoundedRect;
    backdrop.shape.cornerRadius = theme::smallRadius;
    // Returns the board parent, not the card, because boards are built under this node. It shares
    // the backdrop's centre and has the side that boards are scaled to fit.
    return widgets::node(area, parentName, {0, kBoardY}, {kBoardSide, kBoardSide});
}

}  // namespace

StagePanel& BuildStage(GameObject& canvas, GameControl& game, play::HubExit& exit) {
    GameObject& stage = widgets::fill(canvas, "StagePanel");
    auto& panel = stage.addComponent<StagePanel>();
    panel.hubExit.reset(&exit);
    GameObject& bar = play::BuildTitleBar(stage, "黑白迭代", exit);
    // The title bar's own text doubles as the level title: it starts as the game's name and
    // StagePanel::InitUI overwrites it with the level number. The lookup is dereferenced at once,
    // so the bar must have a child "Title" carrying a Text.
    panel.nText.reset(bar.findChild("Title")->getComponent<engine::Text>());

    auto& time = widgets::panel(stage, "Time", {0, 430}, {300, 72}, theme::surface, 36);
    widgets::label(time.gameObject(), "Caption", "用时", {-86, 0}, {90, 60}, theme::bodySize, theme::inkMuted);
    auto& timeText = widgets::label(time.gameObject(), "Text", "0秒", {36, 0}, {180, 60}, theme::bodySize, theme::ink,
                                    true);
    // Keeps a growing time on one line inside its 180 units.
    timeText.wrap = false;
    timeText.minFontSize = 20;
    game.timeTxt.reset(&timeText);

    game.targetMap.reset(&boardArea(stage, "TargetArea", "目标图案", "targetMap", -kAreaX));
    // One node is stored twice, as game.playMap and as panel.mapParent. Both fields must keep
    // naming the same object, or the two components would work on different boards.
    GameObject& playMap = boardArea(stage, "PlayArea", "点击翻转", "playMap", kAreaX);
    game.playMap.reset(&playMap);
    panel.mapParent.reset(&playMap);

    auto& rules = widgets::label(stage, "Rules",
                                 "点一个格子,它和上下左右相邻的格子一起黑白互换。让右边的图案和左边一样,就过关了。",
                                 {0, -100}, {640, 110}, theme::captionSize, theme::inkMuted);
    rules.lineSpacing = 1.3f;

    GameObject& controls = widgets::node(stage, "Controls", {0, -250}, {720, 110});
    // Centres 230 apart with widths of 200 leave gaps of 30 between the three buttons; the outer
    // edges lie at -330 and 330, inside the row's 720.
    widgets::button(controls, "CXBtn", "撤销", {-230, 0}, {200, theme::buttonHeight}, ButtonKind::Secondary,
                    play::MemberAction(game, &GameControl::cxClick));
    widgets::button(controls, "TSBtn", "提示", {0, 0}, {200, theme::buttonHeight}, ButtonKind::Accent,
                    play::MemberAction(game, &GameControl::TSBtn));
    widgets::button(controls, "LevelBtn", "选关", {230, 0}, {200, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(panel, &StagePanel::LevelClick));
    return panel;
}

GameObject& BuildHintPanel(GameObject& canvas, GameControl& game) {
    GameObject& hint = widgets::panel(canvas, "TSPanel", {0, -420}, {660, 150}).gameObject();
    // The text spans -310 to 90 and the button 110 to 310, so a wider text would run under the
    // button after 20 units.
    auto& body = widgets::label(hint, "Body", "看完广告,关卡已重新开始。按下一步跟着提示走,每步罚时 20 秒。",
                                {-110, 0}, {400, 120}, theme::captionSize, theme::ink);
    body.lineSpacing = 1.25f;
    widgets::button(hint, "XybBtn", "下一步", {210, 0}, {200, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(game, &GameControl::xybClick));
    hint.setActive(false);
    return hint;
}

play::PassPanel& BuildPassPanel(GameObject& canvas, GameControl& game, StagePanel& stage) {
    // The panel's dim covers the title bar, so the panel offers home itself
    // (the same leaving, with the same submission, as the title bar's).
    play::PassPanelTexts texts;
    texts.home = "主页";
    play::PassPanel& over = play::BuildPassPanel(canvas, "GameOver", texts);
    // Next and replay change the level and go to the game, while home belongs to the stage, which
    // holds the HubExit.
    over.onNext = play::MemberAction(game, &GameControl::NextLeveClick);
    over.onReplay = play::MemberAction(game, &GameControl::RepleaseLeveClick);
    over.onHome = play::MemberAction(stage, &StagePanel::HomeClick);
    return over;
}

GameObject& BuildAllPassedPanel(GameObject& canvas, StagePanel& stage) {
    GameObject& done = widgets::dialog(canvas, "TGPanel", {600, 560});
    // The dialog's title child is named "title" in lower case, unlike the stage bar's "Title";
    // both lookups here are dereferenced without a check, so the names must match exactly.
    done.findChild("title")->getComponent<engine::Text>()->text = "恭喜通关!";
    done.findChild("Body")->getComponent<engine::Text>()->text = "全部关卡都已通过,新的关卡正在制作中,敬请期待。";
    // The callback runs long after this function has returned, so it holds Refs and tests them on
    // each tap instead of keeping plain references.
    engine::Ref<StagePanel> stageRef(stage);
    engine::Ref<GameObject> doneRef(done);
    widgets::button(done, "LevelBtn", "选关", {-130, -180}, {220, theme::buttonHeight}, ButtonKind::Secondary,
                    [stageRef, doneRef] {
                        // The dialog is hidden before the chooser opens, so it does not stay up
                        // over or behind it. The two checks are independent: the chooser still
                        // opens if the dialog is gone.
                        if (GameObject* d = doneRef.get()) d->setActive(false);
                        if (StagePanel* s = stageRef.get()) s->LevelClick();
                    });
    widgets::button(done, "HomeBtn", "主页", {130, -180}, {220, theme::buttonHeight}, ButtonKind::Primary,
                    play::MemberAction(stage, &StagePanel::HomeClick));
    return done;
}

LevelControl& BuildChooser(GameObject& canvas, int levels) {
    GameObject& root = widgets::fill(canvas, "LevelPanel");
    root.addComponent<engine::Image>().setColor(theme::background);  // takes the taps meant for the stage
    auto& chooser = root.addComponent<LevelControl>();
    chooser.PassImage = OpenLevelImage();
    chooser.LockImage = LockedLevelImage();
    chooser.NpassImage = OpenLevelImage();

    widgets::label(root, "Title", "选择关卡", {0, 550}, {480, 90}, theme::titleSize, theme::ink, true);
    engine::Ref<GameObject> rootRef(root);
    // The x position puts the button's left edge theme::margin to the right of -360: 60 is half of
    // its width of 120, so the two have to change together.
    widgets::button(root, "CloseBtn", "返回", {-360 + theme::margin + 60, 550}, {120, 72}, ButtonKind::Secondary,
                    [rootRef] {
                        if (GameObject* r = rootRef.get()) r->setActive(false);
                        // No GameControl is passed to this builder, so the instance is looked up
                        // at the tap. The chooser is already inactive when ChooserClosed runs.
                        if (GameControl* game = GameControl::nInstace.get()) game->ChooserClosed();
                    });

    // The pictures stand for passed, open and locked, in that order; InitLevelBtn sets the same
    // three again before it refreshes the grid.
    play::LevelGrid& grid = play::BuildLevelGrid(root, "Scroll", levels, play::LevelGridLayout{},
                                                 {chooser.PassImage, chooser.PassImage, chooser.LockImage});
    chooser.grid.reset(&grid);
    chooser.btnParent.reset(grid.content.get());
    // Levels count from 1. Each button needs its LevelItem before InitLevelBtn runs, since that
    // skips buttons without one and they would never learn whether they are open.
    for (int level = 1; level <= levels; ++level) grid.Button(level)->addComponent<LevelItem>();
    engine::Ref<play::LevelGrid> gridRef(grid);
    // The grid's own state is ignored: the pick goes to the LevelItem whether locked or not,
    // because the item answers a locked tap itself. A missing grid, button or item makes the tap
    // do nothing.
    grid.onPick = [gridRef](int level, play::LevelState) {
        engine::GameObject* button = gridRef ? gridRef->Button(level) : nullptr;
        if (LevelItem* item = button ? button->getComponent<LevelItem>() : nullptr) item->OnClick();
    };
    root.setActive(false);
    return chooser;
}

// The editors' number entries take digits only.
constexpr auto kDigits = engine::InputField::ContentType::IntegerNumber;

CreatMap& BuildCreationTool(GameObject& canvas, GameObject& mapParent) {
    GameObject& tool = widgets::panel(canvas, "CreatPanel", {0, -470}, {680, 300}).gameObject();
    auto& creat = tool.addComponent<CreatMap>();
    // The tool has no board area of its own; it builds under the parent it is given.
    creat.mapParent.reset(&mapParent);
    creat.nInput.reset(
        &widgets::entry(tool, "SizeInput", "边长,如 5", {-170, 80}, {300, 84}, 2, kDigits, theme::bodySize, theme::bodySize));
    widgets::button(tool, "CreateBtn", "生成棋盘", {170, 80}, {300, 84}, ButtonKind::Primary,
                    play::MemberAction(creat, &CreatMap::CreateMapClick));
    creat.loadInput.reset(
        &widgets::entry(tool, "LevelInput", "关卡号", {-170, -22}, {300, 84}, 4, kDigits, theme::bodySize, theme::bodySize));
    // Load and save together fill the column of the build button above: 20 to 160 and 180 to 320,
    // against its 20 to 320.
    widgets::button(tool, "LoadBtn", "载入", {90, -22}, {140, 84}, ButtonKind::Secondary,
                    play::MemberAction(creat, &CreatMap::LoadLeve));
    widgets::button(tool, "SaveBtn", "保存", {250, -22}, {140, 84}, ButtonKind::Accent,
                    play::MemberAction(creat, &CreatMap::SaveMapClick));
    auto& status = widgets::label(tool, "Status", "生成棋盘后点击格子出题,点过的格子就是答案。", {0, -110},
                                  {640, 52}, theme::captionSize, theme::inkMuted);
    status.wrap = false;
    status.minFontSize = 16;
    creat.statusText.reset(&status);
    // Hidden by default; the scene builder switches it on again when there is an authoring root.
    tool.setActive(false);
    return creat;
}

}  // namespace hbdd
