/*
 * Builds the playable board from the stage grids and runs it until the next stage replaces it.
 * ShowMap clears the old objects, resets the clock and the passed flag, then instantiates cells
 * and pieces from the registered template, so RegisterCellTemplate has to run before it. Swipes
 * come in through the panel's detector and go to the OprItem on the swiped object. The passed flag
 * ties the rest together: Pass sets it, OprItem refuses moves while it is set, and the result
 * button depends on it.
 */
#include "games/yxmp/stage_control.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider2d.h"
#include "engine/res/resources.h"
#include "engine/ui/rect_transform.h"
#include "games/yxmp/data_handler.h"
#include "games/yxmp/game_control.h"
#include "games/yxmp/opr_item.h"
#include "shell/core/play_clock_hold.h"
#include "shell/ui/theme.h"

namespace yxmp {

engine::Ref<StageControl> StageControl::Instance;

namespace detail_stage_control {

constexpr const char* kItemLayer = "Item";
constexpr float kCellSide = 92;  // a little under the pitch, so the cells read apart

// A negative index means the world has no such layer yet, so the first caller adds it and later
// ones find it.
int ItemLayer(engine::World& world) {
    const int layer = world.layerIndex(kItemLayer);
    return layer >= 0 ? layer : world.addLayer(kItemLayer);
}

}  // namespace detail_stage_control

void RegisterCellTemplate(engine::World& world) {
    using namespace detail_stage_control;
    auto* resources = world.system<engine::Resources>();
    // A second registration is skipped, so the call may be repeated for the same resources.
    if (!resources || resources->hasPrefab(kCellTemplate)) return;
    resources->registerPrefab(kCellTemplate, [](engine::World& w, engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& cell = w.createObject("MapItem", parent);
        cell.setLayer(ItemLayer(w));
        engine::placeRect(cell, {0, 0}, {kCellSide, kCellSide});
        auto& image = cell.addComponent<engine::Image>();
        image.shape.shape = engine::Shape::RoundedRect;
        image.shape.cornerRadius = 16;
        engine::GameObject& label = w.createObject("Text", &cell);
        // The label takes the layer from its cell, so the two cannot end up on different layers.
        label.setLayer(cell.layer());
        engine::placeRect(label, {0, 0}, {kCellSide, kCellSide});
        auto& text = label.addComponent<engine::Text>();
        text.fontSize = 44;
        text.bold = true;
        text.setColor(theme::onPrimary);
        return cell;
    });
}

void StageControl::awake() { Instance.reset(this); }

void StageControl::update() {
    // Fractions add up here and UseTime cuts them off: 14.9 seconds count as 14.
    if (!PlayClockHold::Held()) use_time += world().time().deltaTime;  // not under the teen-mode lock
}

// Destroys what ShowMap listed, cells and pieces alike. Entries whose object is already gone are
// skipped, and the list is emptied so that no reference outlives the board.
void StageControl::DelMap() {
    for (const auto& item : item_list)
        if (engine::GameObject* o = item.get()) world().destroy(*o);
    item_list.clear();
    ItemXcount = ItemYcount = 0;
}

void StageControl::ShowMap() {
    // The old board, clock, flag and result button are reset before anything is checked, so a
    // failed build leaves an empty board and not a mixture of two stages.
    DelMap();
    use_time = 0;
    passed = false;
    if (engine::GameObject* button = ResultButton.get()) button->setActive(false);
    const GameControl* game = GameControl::Instance.get();
    if (engine::Text* title = TitleText.get())
        title->text = "第" + std::to_string(game ? game->NowLevel : 0) + "关";
    DataHandler* handler = DataHandler::Instance.get();
    engine::GameObject* panel = MapPanel.get();
    auto* resources = world().system<engine::Resources>();
    if (!handler || !handler->data || !panel || !resources) {
        engine::log().error("异行谜盘: the board cannot be shown (no stage, board or resources)");
        return;
    }
    const StageData& stage = *handler->data;
    const int X = stage.X(), Y = stage.Y();
    ItemXcount = X;
    ItemYcount = Y;
    if (auto* detector = panel->getComponent<UIItemMove>()) {
        // ShowMap runs again for every stage, so earlier listeners are dropped before subscribing;
        // with two of them one swipe would move a piece two cells. The listener holds a Ref and
        // tests it, so a swipe after this component is gone does nothing.
        detector->OnMove().clear();
        engine::Ref<StageControl> self(*this);
        moves_ = play::Subscription::To(detector->OnMove(), [self](engine::GameObject& obj, UIMoveType type) {
            if (StageControl* s = self.get()) s->OnGridMove(obj, type);
        });
    }
    // Eight columns at pitch 100 need 800 units, so a 640 area gives 0.8; a 6 × 6 board needs 600
    // and keeps scale 1.
    const float fit = FitScale(X, Y, ItemWidth, ItemHeight, AreaWidth, AreaHeight);
    panel->setLocalScale({fit, fit, 1});

    auto place = [&](engine::GameObject& o, const std::string& name, int x, int y) {
        o.setName(name);
        o.setLocalScale({1, 1, 1});
        // On a 4 × 4 board at pitch 100 the top left cell is at (-150, 150), so cell [1, 2] lands
        // at (-50, -50).
        const CellPosition at = CellPositionOf(X, Y, ItemWidth, ItemHeight, {x, y});
        o.setLocalPosition({static_cast<float>(at.x), static_cast<float>(at.y), 0});
        // Everything placed must be listed here, because DelMap destroys only what the list holds.
        item_list.emplace_back(&o);
    };
    for (int y = 0; y < Y; ++y)
        for (int x = 0; x < X; ++x) {
            const int m = stage.maps.at(x, y);
            // A hole gets no object at all, which leaves a gap in the name numbers.
            if (m < 0) continue;
            engine::GameObject* cell = resources->instantiate(world(), kCellTemplate, panel);
            if (!cell) return;
            // Names count row by row, unlike the column order of Grid: on a 4 × 4 board cell [1,
            // 2] is MapItem9 but entry 6.
            place(*cell, "MapItem" + std::to_string(y * X + x), x, y);
            if (auto* image = cell->getComponent<engine::Image>()) {
                image->setColor(UnderColor);
                // A target is ringed, so it reads apart from a plain cell under a piece's colour.
                image->outlineWidth = m > 0 ? 5.0f : 0.0f;
                image->outlineColor = theme::inkMuted;
            }
            if (m > 0 && !cell->children().empty())
                if (auto* text = cell->children().front()->getComponent<engine::Text>()) {
                    text->text = std::to_string(m);
                    text->setColor(theme::ink);
                }
        }
    // A second pass, after all the cells, keeps the pieces above them. In a single pass a piece
    // moved right or down would slide under a cell created later.
    for (int y = 0; y < Y; ++y)
        for (int x = 0; x < X; ++x) {
            const int v = stage.oprs.at(x, y);
            if (v <= 0) continue;
            engine::GameObject* piece = resources->instantiate(world(), kCellTemplate, panel);
            if (!piece) return;
            place(*piece, "OprItem" + std::to_string(y * X + x), x, y);
            // The collider spans the full pitch, not just the smaller picture, so neighbouring
            // pieces leave no dead strip between them.
            piece->addComponent<engine::BoxCollider2D>().size = {static_cast<float>(ItemWidth),
                                                                static_cast<float>(ItemHeight)};
            auto& item = piece->addComponent<OprItem>();
            // Both references are set before Init, which calls Show and needs them to write the
            // number and the colour.
            item.image.reset(piece->getComponent<engine::Image>());
            if (!piece->children().empty()) item.text.reset(piece->children().front()->getComponent<engine::Text>());
            item.Init(x, y, v);
        }
}

void StageControl::OnGridMove(engine::GameObject& obj, UIMoveType type) {
    // The detector's value is passed on as a plain number; Move drops anything outside 0 to 3.
    // Objects without an OprItem are ignored.
    if (OprItem* item = obj.getComponent<OprItem>()) item->Move(static_cast<int>(type));
}

void StageControl::Pass() {
    passed = true;
    if (engine::GameObject* button = ResultButton.get()) button->setActive(false);
}

void StageControl::OfferResult() {
    // Passing the flag itself means that closing the panel over an unpassed board keeps the button
    // hidden.
    if (engine::GameObject* button = ResultButton.get()) button->setActive(passed);
}

void StageControl::OnResultClick() {
    if (!passed) return;
    if (engine::GameObject* button = ResultButton.get()) button->setActive(false);
    if (GameControl* game = GameControl::Instance.get())
        if (engine::GameObject* panel = game->PassPanel.get()) panel->setActive(true);
}

void StageControl::OnLevelClick() {
    if (GameControl* game = GameControl::Instance.get()) game->LevelHandle();
}

void StageControl::OnHomeClick() {
    if (GameControl* game = GameControl::Instance.get()) game->HomeHandle();
}

void StageControl::OnEditClick() {
    if (GameControl* game = GameControl::Instance.get()) game->EditHandle();
}

}  // namespace yxmp
