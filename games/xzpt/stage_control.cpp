/*
 * Runs the stage screen for all three board sizes: it binds cells and buttons once, shows a dealt
 * stage, applies turns, keeps the clock and decides when the stage is passed. The colours
 * themselves live in DataHandler; a press turns its oprs grid first and the cell views then copy
 * the result. A stage must be dealt before ShowMap, which resets the clock and flags. In practice
 * a turn that reaches the goal passes at once, while a blind stage alternates between watching and
 * playing and passes only on submit.
 */
#include "games/xzpt/stage_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "games/xzpt/data_handler.h"
#include "games/xzpt/game_control.h"
#include "games/xzpt/rotate_control.h"
#include "shell/core/play_clock_hold.h"
#include "shell/feedback/not_panel_anima.h"
#include "shell/play/colour_symbols.h"

namespace XZPT {

engine::Ref<StageControl> StageControl::Instance;

std::string CellName(int r, int c) { return "Cell" + std::to_string(r) + "_" + std::to_string(c); }
// Animate finds the pressed button by this name, so the scene's button objects must carry it:
// block (2, 0) is "Btn2_0".
std::string ButtonName(int i, int j) { return "Btn" + std::to_string(i) + "_" + std::to_string(j); }

namespace detail_stage {

// An empty reference is ignored, so a screen may lack some of these objects.
void setActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->setActive(active);
}

}  // namespace detail_stage

using detail_stage::setActive;

// Sizes without a screen give null, which the callers check for.
engine::GameObject* StageControl::MapPanel(int n) const {
    switch (n) {
    case 4: return Map4Panel.get();
    case 6: return Map6Panel.get();
    case 8: return Map8Panel.get();
    default: return nullptr;
    }
}

void StageControl::awake() {
    Instance.reset(this);
    show_flag = true;
    watch_flag = false;
    use_time = 0;
    // All sizes are bound up front, so ShowMap only has to switch screens and click handlers are
    // not added twice.
    for (int n : kSizes) SetUpScreen(n);
}

// Every cell child of the goal and the board gets its MapItem (child
// r × n + c is cell [r, c]); every button child i × (n − 1) + j of the
// rotate panel turns block (i, j).
void StageControl::SetUpScreen(int n) {
    engine::GameObject* panel = MapPanel(n);
    if (!panel) {
        engine::log().error("旋转拼图: there is no {0} × {0} board screen", n);
        return;
    }
    StageMap& views = map_dict[n];
    const auto cellsOf = [&](const char* name, std::vector<std::vector<engine::Ref<MapItem>>>& grid) {
        // The grid gets its full n × n shape of empty references before any check. If the cells
        // turn out to be missing, later loops find empty entries and skip them instead of indexing
        // out of range.
        grid.assign(static_cast<std::size_t>(n), std::vector<engine::Ref<MapItem>>(static_cast<std::size_t>(n)));
        engine::GameObject* parent = panel->findChild(name);
        if (!parent || parent->childCount() != static_cast<std::size_t>(n * n)) {
            engine::log().error("旋转拼图: the {0} × {0} screen's {1} does not hold {2} cells", n, name, n * n);
            return;
        }
        for (int k = 0; k < n * n; ++k) {
            engine::GameObject& cell = parent->child(static_cast<std::size_t>(k));
            MapItem* item = cell.getComponent<MapItem>();
            if (!item) item = &cell.addComponent<MapItem>();
            // Children are in row order: with n = 4, child 9 is row 2, column 1.
            grid[static_cast<std::size_t>(k / n)][static_cast<std::size_t>(k % n)].reset(item);
        }
    };
    cellsOf("GoalPanel", views.goals);
    cellsOf("GridPanel", views.maps);

    engine::GameObject* buttons = panel->findChild("OprPanel");
    // A block needs a neighbour to the right and below, so there is one button fewer than cells
    // each way: 3 × 3 = 9 for a 4 × 4 board.
    const int m = n - 1;
    if (!buttons || buttons->childCount() != static_cast<std::size_t>(m * m)) {
        engine::log().error("旋转拼图: the {0} × {0} screen's OprPanel does not hold {1} buttons", n, m * m);
        return;
    }
    engine::Ref<StageControl> self(*this);
    for (int k = 0; k < m * m; ++k) {
        auto* button = buttons->child(static_cast<std::size_t>(k)).getComponent<engine::Button>();
        if (!button) continue;
        // The indices are captured by value: with m = 3, button 5 turns block (1, 2). The handler
        // checks its reference to the stage on each click before using it.
        button->onClick.add([self, n, i = k / m, j = k % m] {
            if (StageControl* stage = self.get()) stage->OnRotateClick(n, i, j);
        });
    }
}

void StageControl::ShowMap(int n, bool show, const std::string& name) {
    use_time = 0;
    map_index = n;
    // The flags are set before the cells are filled further down, because each Init paints at once
    // by the stage's current state. A blind stage starts in the watching state, with its colours
    // visible.
    show_flag = show;
    watch_flag = true;
    passed_ = false;

    engine::GameObject* screen = MapPanel(n);
    // Screens of the other sizes are switched off; a size without a screen leaves none showing.
    for (int size : kSizes)
        if (engine::GameObject* p = MapPanel(size)) p->setActive(size == n);
    if (!screen) {
        engine::log().error("旋转拼图: no screen for a {0} × {0} stage", n);
        return;
    }
    // Each size has its own clock and buttons, so the references move to the screen now in use.
    engine::GameObject* clock = screen->findChild("TimeShow");
    time_text.reset(clock ? clock->getComponent<engine::Text>() : nullptr);
    start_btn.reset(screen->findChild("StartBtn"));
    watch_btn.reset(screen->findChild("WatchBtn"));
    submit_btn.reset(screen->findChild("SubmitBtn"));
    rotate_obj.reset(screen->find("RotatePanel/GridPanel"));
    result_btn.reset(screen->findChild("ResultBtn"));
    // Practice needs no start button, as its board can be turned straight away.
    setActive(start_btn, !show);
    setActive(result_btn, false);
    setActive(watch_btn, false);
    setActive(submit_btn, false);
    setActive(rotate_obj, false);

    // No real time equals -1, so the clock text is rewritten even when the last stage also stood
    // at 0 seconds.
    shown_seconds_ = -1;
    RefreshClock();
    if (engine::Text* title = TitleText.get()) title->text = name;

    const DataHandler* data = DataHandler::Instance.get();
    if (!data) return;
    const StageData& stage = data->stage_data;
    StageMap& views = map_dict[n];
    const auto fill = [n](std::vector<std::vector<engine::Ref<MapItem>>>& grid, const Grid& colours) {
        // A stage dealt in another size leaves the views as they are instead of being read out of
        // range.
        if (colours.n != n || grid.size() != static_cast<std::size_t>(n)) return;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                if (MapItem* item = grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].get())
                    item->Init(r, c, colours.at(r, c));
    };
    fill(views.goals, stage.goals);
    // A deal makes maps and oprs equal, so the views start in step with the grid that the turns
    // change.
    fill(views.maps, stage.maps);
    ShowGoalSymbols(*screen, stage.goals);
}

// One symbol a goal quadrant (the goal is always in sight).
void StageControl::ShowGoalSymbols(engine::GameObject& screen, const Grid& goal) {
    engine::GameObject* quadrants = screen.findChild("GoalSymbols");
    if (!quadrants || goal.n < 2) return;
    const int last = goal.n - 1;
    // A quadrant has one colour, so its corner cell stands for all of it. For n = 6 the corners
    // are (0, 0), (0, 5), (5, 0) and (5, 5), in the order Q0 to Q3.
    const std::pair<int, int> corners[4] = {{0, 0}, {0, last}, {last, 0}, {last, last}};
    for (int k = 0; k < 4; ++k) {
        engine::GameObject* mark = quadrants->find("Q" + std::to_string(k) + "/Symbol");
        auto* symbol = mark ? mark->getComponent<play::ColourSymbol>() : nullptr;
        if (!symbol) continue;
        const int value = goal.at(corners[k].first, corners[k].second);
        if (value < 1 || static_cast<std::size_t>(value) > ColorList.size()) symbol->Hide();
        else symbol->Show(SymbolOf(value), ColorList[static_cast<std::size_t>(value - 1)]);
    }
}

void StageControl::update() {
    // No time runs before the first stage is shown, and a passed stage keeps its final time.
    if (map_index == 0 || passed_) return;
    const engine::Text* clock = time_text.get();
    if (!clock || !clock->gameObject().activeInHierarchy()) return;  // the stage screen is not showing
    if (!PlayClockHold::Held()) use_time += world().time().deltaTime;  // not under the teen-mode lock
    RefreshClock();
}

void StageControl::RefreshClock() {
    // This is called every frame, but the text changes only when the second does.
    if (UseTime() == shown_seconds_) return;
    shown_seconds_ = UseTime();
    if (engine::Text* clock = time_text.get()) clock->text = ClockText(shown_seconds_);
}

// Repaints the board only. The goal views stay out, since they use the same MapItem painting and
// would be hidden along with the board in a blind stage.
void StageControl::RefreshBoard() {
    auto found = map_dict.find(map_index);
    if (found == map_dict.end()) return;
    for (auto& row : found->second.maps)
        for (auto& item : row)
            if (MapItem* view = item.get()) view->Refresh();
}

void StageControl::OnStartClick() {
    if (passed_) return;
    // The flag must change before the repaint, which reads it to hide the colours.
    watch_flag = false;
    RefreshBoard();
    setActive(start_btn, false);
    setActive(watch_btn, true);
    setActive(submit_btn, true);
}

// Returns a blind stage to watching at the price of a time penalty. Turns already made are kept,
// and they are refused until start is pressed again.
void StageControl::OnWatchClick() {
    if (passed_) return;
    watch_flag = true;
    RefreshBoard();
    setActive(start_btn, true);
    setActive(watch_btn, false);
    setActive(submit_btn, false);
    NotPanelAnima::Show("查看罚时:" + std::to_string(WatchPunish) + "秒");
    use_time += static_cast<float>(WatchPunish);
}

void StageControl::OnSubmitClick() {
    if (passed_) return;
    const DataHandler* data = DataHandler::Instance.get();
    if (data && data->CheckFinish()) {
        // The finished board is revealed before the pass, so it can be seen once the pass panel is
        // hidden.
        watch_flag = true;
        RefreshBoard();
        Pass();
        return;
    }
    NotPanelAnima::Show("答案错误,罚时:" + std::to_string(ErrorPunish) + "秒");
    // A wrong answer costs time only: the board stays as it is and play goes on.
    use_time += static_cast<float>(ErrorPunish);
}

void StageControl::OnRotateClick(int n, int i, int j) {
    // A press from a screen of another size is ignored, as its indices do not belong to the
    // current board.
    if (passed_ || n != map_index) return;
    if (!show_flag && watch_flag) {
        NotPanelAnima::Show("盲推模式下点击开始盲推后才能操作！");
        return;
    }
    DataHandler* data = DataHandler::Instance.get();
    // The data is turned first, so a refused turn moves neither the picture nor the views.
    if (!data || !TurnClockwise(data->stage_data.oprs, {i, j})) return;
    if (engine::GameObject* panel = MapPanel(n))
        if (engine::GameObject* buttons = panel->findChild("OprPanel"))
            if (engine::GameObject* button = buttons->findChild(ButtonName(i, j))) Animate(*button);

    // The views of the block take the block's new colours.
    StageMap& views = map_dict[n];
    // A turn touches only these four cells: for block (1, 2) they are [1, 2], [1, 3], [2, 3] and
    // [2, 2].
    for (int k = 0; k < 4; ++k) {
        const auto [r, c] = BlockCell({i, j}, k);
        if (static_cast<std::size_t>(r) >= views.maps.size()) continue;
        if (MapItem* view = views.maps[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].get())
            view->Show(data->stage_data.oprs.at(r, c));
    }
    // A blind stage is not judged here, since passing by itself would tell the player that the
    // hidden board is right.
    if (show_flag && data->CheckFinish()) Pass();
}

// The 2 × 2 picture goes over the pressed button and makes a quarter turn,
// so even a hidden board shows which block moved.
void StageControl::Animate(const engine::GameObject& button) {
    engine::GameObject* picture = rotate_obj.get();
    if (!picture) return;
    auto* to = picture->getComponent<engine::RectTransform>();
    const auto* from = button.getComponent<engine::RectTransform>();
    // The position is copied as it stands, so the picture covers the button only while both
    // parents share the same origin and anchoring.
    if (to && from) to->setAnchoredPosition(from->anchoredPosition());
    // A negative angle about z turns clockwise, the way the block moves. RotateControl starts from
    // its initial rotation and hides the picture at the end, so a quick second press begins a
    // fresh turn.
    if (auto* turn = picture->getComponent<RotateControl>()) turn->RotateZ(-90, kTurnSeconds);
}

void StageControl::Pass() {
    // Set before GameControl is told, so the clock has stopped and further presses are refused
    // while the pass is handled.
    passed_ = true;
    setActive(start_btn, false);
    setActive(watch_btn, false);
    setActive(submit_btn, false);
    if (GameControl* game = GameControl::Instance.get()) game->PassHandle();
}

// Does nothing visible on an unfinished stage, because the button then stays hidden.
void StageControl::OfferResult() { setActive(result_btn, passed_); }

void StageControl::OnResultClick() {
    if (!passed_) return;
    // The button gives way to the panel it reopens.
    setActive(result_btn, false);
    if (GameControl* game = GameControl::Instance.get())
        if (engine::GameObject* panel = game->PassPanel.get()) panel->setActive(true);
}

void StageControl::OnLevelClick() {
    if (GameControl* game = GameControl::Instance.get()) game->LevelHandle();
}

void StageControl::OnHomeClick() {
    if (GameControl* game = GameControl::Instance.get()) game->HomeHandle();
}

}  // namespace XZPT
