/*
 * Assembles the four screens under the canvas and wires their widgets to the components that run
 * them. Each builder creates a root object, adds its controller, stores the references the
 * controller will need and returns it. Presses travel from a button to a controller member or
 * straight to GameControl, which is looked up only when the press happens. The stage screen is
 * left visible and the other three start hidden, to be switched on later.
 */
#include "games/yxmp/yxmp_panels.h"

#include "engine/core/world.h"
#include "engine/ui/input_field.h"
#include "games/yxmp/edit_control.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/level_art.h"
#include "games/yxmp/level_control.h"
#include "games/yxmp/level_item.h"
#include "games/yxmp/pass_control.h"
#include "games/yxmp/stage_control.h"
#include "shell/feedback/ui_item_move.h"
#include "shell/play/game_frame.h"
#include "shell/play/level_grid.h"
#include "shell/play/member_action.h"
#include "shell/play/pass_panel.h"
#include "shell/ui/widgets.h"

namespace yxmp {

using engine::GameObject;
using engine::Vec2;
using widgets::ButtonKind;

namespace detail_panels {

constexpr float kBoardY = 40;  // the board area's centre on the stage

// Calls a GameControl member at the moment of the press (the controller may
// be created after the button).
template <class Member>
std::function<void()> OnGame(Member member) {
    return [member] {
        if (GameControl* game = GameControl::Instance.get()) (game->*member)();
    };
}

}  // namespace detail_panels

// The returned controller is a component of the new panel, so the reference is good only as long
// as that object lives.
StageControl& BuildStagePanel(GameObject& canvas, play::HubExit& exit, bool withEditor) {
    using namespace detail_panels;
    GameObject& stage = widgets::fill(canvas, "StagePanel");
    auto& control = stage.addComponent<StageControl>();
    GameObject& bar = play::BuildTitleBar(stage, "第1关", exit);
    // Relies on the title bar having a child called Title with a Text on it; ShowMap later
    // replaces the starting caption through this reference.
    control.TitleText.reset(bar.findChild("Title")->getComponent<engine::Text>());

    auto& rules = widgets::label(stage, "Rules", "滑动数字块,一次移动一格。让每个数字块停在同号的格子上就过关了。",
                                 {0, 440}, {640, 100}, theme::captionSize, theme::inkMuted);
    rules.lineSpacing = 1.3f;
    // The frame is 40 units larger than the board area and shares its centre, which leaves a 20
    // unit border on each side. It is created before MapPanel, so the board lies above it.
    widgets::panel(stage, "Board", {0, kBoardY}, {control.AreaWidth + 40, control.AreaHeight + 40}, theme::surface);
    GameObject& map = widgets::node(stage, "MapPanel", {0, kBoardY}, {control.AreaWidth, control.AreaHeight});
    // The detector has to sit on the same object as control.MapPanel, because ShowMap looks for it
    // there; elsewhere swipes would never reach the pieces.
    map.addComponent<UIItemMove>();
    control.MapPanel.reset(&map);

    GameObject& controls = widgets::node(stage, "Controls", {0, -420}, {720, 110});
    // With the editor, the two 220 wide buttons stand at -130 and 130, leaving 40 units between
    // them; without it this one takes the centre.
    widgets::button(controls, "LevelBtn", "选关", {withEditor ? -130.0f : 0.0f, 0}, {220, theme::buttonHeight},
                    ButtonKind::Primary, play::MemberAction(control, &StageControl::OnLevelClick));
    auto& edit = widgets::button(controls, "EditBtn", "编辑", {130, 0}, {220, theme::buttonHeight},
                                 ButtonKind::Secondary, play::MemberAction(control, &StageControl::OnEditClick));
    edit.gameObject().setActive(withEditor);  // the editor needs an authoring root
    // Below the controls, while a passed board's pass panel is hidden.
    auto& result = widgets::button(stage, "ResultBtn", "查看成绩", {0, -550}, {280, theme::buttonHeight},
                                   ButtonKind::Accent, play::MemberAction(control, &StageControl::OnResultClick));
    // Hidden from the start, since no board is passed yet; StageControl shows and hides it through
    // the reference stored next.
    result.gameObject().setActive(false);
    control.ResultButton.reset(&result.gameObject());
    return control;
}

// Builds buttons for stages 1 to `buttons`; 65 of them in 5 columns make 13 rows. The column count
// goes both to the layout and to the controller, which must agree for the controller's idea of a
// row to match the screen.
LevelControl& BuildLevelPanel(GameObject& canvas, int buttons, int columns) {
    using namespace detail_panels;
    GameObject& root = widgets::fill(canvas, "LevelPanel");
    root.addComponent<engine::Image>().setColor(theme::background);  // takes the taps meant for the stage
    auto& list = root.addComponent<LevelControl>();
    list.PassImage = PassedStageImage();
    list.NpassImage = NextStageImage();
    list.LockImage = LockedStageImage();
    list.ColCount = columns;

    widgets::label(root, "Title", "选择关卡", {0, 550}, {480, 90}, theme::titleSize, theme::ink, true);
    engine::Ref<GameObject> rootRef(root);
    // Half the button's width is 60, so its left edge falls exactly theme::margin to the right of
    // x = -360.
    widgets::button(root, "CloseBtn", "返回", {-360 + theme::margin + 60, 550}, {120, 72}, ButtonKind::Secondary,
                    [] {
                        // Only the screens are switched and no stage is loaded, so the player
                        // finds the board as it was left.
                        if (GameControl* game = GameControl::Instance.get()) game->ShowPanel(game->StagePanel.get());
                    });

    play::LevelGridLayout layout;
    layout.columns = columns;
    play::LevelGrid& grid =
        play::BuildLevelGrid(root, "Scroll", buttons, layout, {list.PassImage, list.NpassImage, list.LockImage});
    list.grid.reset(&grid);
    list.MapPanel.reset(grid.content.get());
    // The row height follows the layout actually used and replaces the default of the field; a
    // fractional pitch would be cut to whole units.
    list.ItemHeight = static_cast<int>(layout.pitch);
    for (int level = 1; level <= buttons; ++level) {
        GameObject* button = grid.Button(level);
        auto& item = button->addComponent<LevelItem>();
        // The picture is a child of the button and the number a child of the picture. If either is
        // absent its reference stays null and the button is still set up.
        GameObject* face = button->findChild("Image");
        item.Image.reset(face ? face->getComponent<engine::Image>() : nullptr);
        GameObject* number = face ? face->findChild("Text") : nullptr;
        item.Text.reset(number ? number->getComponent<engine::Text>() : nullptr);
    }
    engine::Ref<play::LevelGrid> gridRef(grid);
    // The grid reports the stage number, and the press goes to the LevelItem on that button, which
    // decides what happens; the state the grid passes along is ignored. The Ref is tested, so a
    // late press on a destroyed grid does nothing.
    grid.onPick = [gridRef](int level, play::LevelState) {
        GameObject* button = gridRef ? gridRef->Button(level) : nullptr;
        if (LevelItem* item = button ? button->getComponent<LevelItem>() : nullptr) item->OnClick();
    };
    root.setActive(false);
    return list;
}

// Takes the play kit's ready-made pass panel and puts PassControl on the same object, so hiding
// the controller's object hides the whole panel.
PassControl& BuildPassPanel(GameObject& canvas) {
    play::PassPanelTexts texts;
    texts.home = "主页";
    play::PassPanel& panel = play::BuildPassPanel(canvas, "PassPanel", texts);
    GameObject& over = panel.gameObject();
    auto& control = over.addComponent<PassControl>();
    // Controller and kit share one text object, so ShowInfo writes straight into the kit's time
    // line.
    control.UseText = panel.timeText;
    // The time line carries its own caption ("用时：N秒").
    if (GameObject* caption = over.find("Time/Caption")) caption->setActive(false);
    // With the caption hidden, the line moves to the centre of its parent instead of keeping its
    // place beside it.
    if (engine::Text* line = panel.timeText.get()) line->gameObject().setLocalPosition({0, 0, 0});
    panel.onNext = play::MemberAction(control, &PassControl::OnNextClick);
    panel.onReplay = play::MemberAction(control, &PassControl::OnReplayClick);
    panel.onHome = play::MemberAction(control, &PassControl::OnHomeClick);
    // The card is reached as the parent of the title, so the close button's position is relative
    // to the card. Without a title there is no close button.
    if (GameObject* card = over.findChild("title") ? over.findChild("title")->parent() : nullptr)
        widgets::button(*card, "HideBtn", "×", {230, 290}, {72, 72}, ButtonKind::Icon,
                        play::MemberAction(control, &PassControl::OnHideClick));
    over.setActive(false);
    return control;
}

// Builds the authoring screen. EditControl reads the entries through the references stored here,
// so each field must be tied to the entry with the matching caption.
EditControl& BuildEditorPanel(GameObject& canvas) {
    using namespace detail_panels;
    GameObject& root = widgets::fill(canvas, "EditorPanel");
    root.addComponent<engine::Image>().setColor(theme::background);
    auto& editor = root.addComponent<EditControl>();
    widgets::label(root, "Title", "关卡编辑", {0, 570}, {480, 80}, theme::headingSize, theme::ink, true);
    // Goes back through PlayHandle, the same call the replay button makes, and not by a mere
    // change of screen as in the level list.
    widgets::button(root, "BackBtn", "返回", {-360 + theme::margin + 60, 570}, {120, 72}, ButtonKind::Secondary,
                    OnGame(&GameControl::PlayHandle));
    widgets::panel(root, "Board", {0, 220}, {editor.AreaWidth + 30, editor.AreaHeight + 30}, theme::surfaceAlt);
    GameObject& map = widgets::node(root, "MapPanel", {0, 220}, {editor.AreaWidth, editor.AreaHeight});
    editor.MapPanel.reset(&map);

    // Rows are 100 apart and 80 high. The 150 wide entries at -250 and the 180 wide one at -235
    // share the left edge -325.
    const Vec2 entry{150, 80}, wide{180, 80};
    editor.XcountInput.reset(&widgets::entry(root, "XcountInput", "列数", {-250, -150}, entry, 3));
    editor.YcountInput.reset(&widgets::entry(root, "YcountInput", "行数", {-85, -150}, entry, 3));
    widgets::button(root, "CreateBtn", "生成棋盘", {180, -150}, {300, 80}, ButtonKind::Primary,
                    play::MemberAction(editor, &EditControl::OnCreateClick));
    editor.MgridInput.reset(&widgets::entry(root, "MgridInput", "格子值", {-250, -250}, entry, 6));
    editor.OgridInput.reset(&widgets::entry(root, "OgridInput", "数字块", {-85, -250}, entry, 6));
    widgets::button(root, "SetBtn", "设置", {180, -250}, {300, 80}, ButtonKind::Secondary,
                    play::MemberAction(editor, &EditControl::OnSetClick));
    editor.IndexInput.reset(&widgets::entry(root, "IndexInput", "关卡号", {-235, -350}, wide, 6));
    widgets::button(root, "TryBtn", "试玩", {20, -350}, {200, 80}, ButtonKind::Accent,
                    play::MemberAction(editor, &EditControl::OnTryClick));
    widgets::button(root, "SaveBtn", "保存", {240, -350}, {200, 80}, ButtonKind::Primary,
                    play::MemberAction(editor, &EditControl::OnSaveClick));
    auto& hint = widgets::label(root, "Hint", "点选格子后填值并设置;按 D 设为空洞,按 A 恢复为普通格。", {0, -440},
                                {660, 50}, theme::captionSize, theme::inkMuted);
    // The hint has to stay on one line, because the status line begins only 10 units below its
    // box.
    hint.wrap = false;
    hint.minFontSize = 16;
    auto& status = widgets::label(root, "Status", "", {0, -500}, {660, 50}, theme::captionSize, theme::ink);
    status.wrap = false;
    status.minFontSize = 16;
    // The status starts empty; this reference is how the editor can put messages there.
    editor.StatusText.reset(&status);
    root.setActive(false);
    return editor;
}

}  // namespace yxmp
