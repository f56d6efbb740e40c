/*
 * Builds one pool per kind of field object and lays each level's grid out of the pooled cells.
 * Initialize has to run first, since the other methods work on the pools it fills;
 * GenerateCellsGrid then rescales the pooled objects, places the cells and lets CentreGrid move
 * them into view. The lookups are plain scans over the pools and judge by live scene state such as
 * activity, position and colour. The wrappers belong to owned, while the typed vectors hold bare
 * pointers into it that stay valid as long as the manager.
 */
#include "games/slidebox/field/game_field_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tree.h"
#include "games/slidebox/field/constants.h"
#include "games/slidebox/field/extension_methods.h"
#include "games/slidebox/field/tools.h"

#include <cmath>
#include <limits>

namespace slidebox {

namespace {

// The window pixel a UI object's origin is drawn at; nullopt outside a canvas.
std::optional<engine::Vec2> UiObjectScreenPoint(const engine::GameObject& object) {
    // Gathers the local transforms on the way up. Each parent goes on the left, so the child's
    // transform is applied first.
    engine::Affine2 toCanvas;
    for (const engine::GameObject* o = &object; o; o = o->parent()) {
        if (const auto* canvas = o->getComponent<engine::Canvas>())
            return canvas->toScreen(engine::Camera::viewport()).apply((toCanvas).apply({0, 0}));
        toCanvas = engine::localAffine(*o) * toCanvas;
    }
    return std::nullopt;
}

// An object counts as free until it is activated, so a caller must activate the one it got before
// asking again, or it gets the same one.
template <class T>
FieldObject* FirstInactive(const std::vector<T*>& pool) {
    for (T* o : pool)
        if (!o->IsActive()) return o;
    return nullptr;
}

template <class T>
FieldObject* Wrapping(const std::vector<T*>& pool, const engine::GameObject* trans) {
    if (!trans) return nullptr;
    for (T* o : pool)
        if (o->isEqual(trans)) return o;
    return nullptr;
}

}  // namespace

GameFieldManager::GameFieldManager(const SceneObjSettings& scene, const Settings& s)
    : sceneSettings(scene), settings(s) {}

GameFieldManager::~GameFieldManager() = default;

template <class T, class... Extra>
engine::GameObject& GameFieldManager::MakePool(engine::GameObject& field, const char* holderName,
                                               const std::string& prefix, const ObjectBuilder& build, int count,
                                               std::vector<T*>& pool, Extra&&... extra) {
    engine::GameObject& holder = field.world().createObject(holderName, &field);
    // A pool of size zero needs no builder, so only a larger one reports it missing.
    if (count > 0 && !build) {
        engine::log().error("There is no template for the pool of {}", prefix);
        return holder;
    }
    for (int i = 0; i < count; ++i) {
        engine::GameObject& object = Tools::SpawnObj(build, prefix + std::to_string(i), holder);
        // The extra arguments are not forwarded, because the loop uses them again for the next
        // wrapper.
        auto wrapper = std::make_unique<T>(object, extra...);
        // The bare pointer must be taken before the move into owned, which empties wrapper.
        pool.push_back(wrapper.get());
        owned.push_back(std::move(wrapper));
    }
    return holder;
}

// The cells come first, because CellSize reads the first one and the squares start on it. A second
// call would append further objects to the same pools.
void GameFieldManager::Initialize() {
    if (!sceneSettings.topObj) {
        engine::log().error("GameFieldManager has no top bar: no pools are made");
        return;
    }
    engine::World& world = sceneSettings.topObj->world();
    engine::GameObject& field = world.createObject("GameField");
    gameField.reset(&field);
    genericCellsHolder.reset(&MakePool(field, "CellsHolder", Constants::_nameCell, settings.cellBuilder,
                                       settings.cellsQTY, cells, settings.emptyCellMat, settings.blockedCellMat));
    activeCellsHolder.reset(&world.createObject("ActiveCellsHolder", &field));
    // Width 1 and gap 0.1 give 1.2; a fifth of that, 0.24, is the tolerance of IsSameVertical and
    // IsSameHorizontal.
    cellsDistance = CellSize() + settings.cellGap + 0.1f;
    MakePool(field, "DirChangersHolder", Constants::_nameDirChanger, settings.dirChangerBuilder,
             settings.dirChangersQTY, dirChangers);
    MakePool(field, "StarsHolder", Constants::_nameStar, settings.starBuilder, settings.starsQTY, stars);
    MakePool(field, "ColorChangerHolder", Constants::_nameColorChanger, settings.colorChangerBuilder,
             settings.colorChangersQTY, colorChangers);
    MakePool(field, "TeleportsHolder", Constants::_nameTeleport, settings.teleportBuilder, settings.teleportsQTY,
             teleports);
    MakePool(field, "SquaresHolder", Constants::_nameSquare, settings.squareBuilder, settings.squaresQTY, squares);
    for (Square* square : squares) square->Init();
    // GetNextCell logs an error for a null cell, so each square starts with the first pooled cell
    // if there is one.
    for (Square* square : squares) square->CellUnder = cells.empty() ? nullptr : cells.front();
}

// Too few cells leave the previous grid untouched, because the check comes before any change.
// After it the order matters: scale the objects, measure the step, place the cells, then centre
// them.
void GameFieldManager::GenerateCellsGrid(int rows, int columns, float scaleCoeff) {
    // Widened before multiplying, so large int dimensions cannot overflow; negative ones count as
    // 0.
    const long long needed = static_cast<long long>(std::max(rows, 0)) * std::max(columns, 0);
    if (static_cast<long long>(cells.size()) < needed) {
        engine::log().error(
            "Not enough cells to build cells grid!\n{} available cells, but needed {}. Go to GameSettings.asset and "
            "change 'CellsQTY' in 'Pool objects QTY' section ",
            ExtensionMethods::StrBold(std::to_string(cells.size())), ExtensionMethods::StrBold(std::to_string(needed)));
        return;
    }
    for (auto& object : owned)
        if (engine::GameObject* o = object->Trans()) {
            // Starting from the initial scale keeps the coefficients of successive levels from
            // piling up: an initial 2 with 0.5 gives 1 each time.
            const engine::Vec3 s = object->InitScale();
            o->setLocalScale({s.x * scaleCoeff, s.y * scaleCoeff, o->localScale().z});
        }
    gridDimension = {rows, columns};
    // All cells go back first, so a smaller grid leaves no leftover cell active or under the
    // holder that CentreGrid is about to move.
    for (Cell* cell : cells) {
        cell->SetActive(false);
        if (engine::GameObject* o = cell->Trans(); o && genericCellsHolder) o->setParent(genericCellsHolder.get(), true);
    }
    activeCells.clear();
    // Measured after the rescaling, so the step fits the new width; the gap is not scaled. Width
    // 0.5 and gap 0.1 give 0.6.
    const float step = CellSize() + settings.cellGap;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            // Cells are taken row by row: with 4 columns, row 2 and column 1 use cell 9.
            Cell* cell = cells[static_cast<std::size_t>(r) * columns + c];
            // Rows run downwards from y 0. Only the spacing lasts, as CentreGrid moves the whole
            // grid afterwards.
            cell->SetPos2D(-step * static_cast<float>(rows / 2) + c * step, -r * step);
            cell->SetActive(true);
            activeCells.push_back(cell);
        }
    CentreGrid();
}

// A bottom of -5 and a top bar at 4 give -0.5. Without a camera the bottom itself is returned, and
// without a point for the top bar the middle of the view.
float GameFieldManager::GridCentreY(engine::World& world) const {
    const float bottom = Tools::RBCamPos(world).y;
    const engine::Camera* camera = engine::Camera::main(world);
    if (!camera) return bottom;
    std::optional<engine::Vec2> top;
    if (sceneSettings.topObj) top = UiObjectScreenPoint(*sceneSettings.topObj);
    if (!top) {
        engine::log().error("The top bar of the board is not on a canvas; the grid is centred on the screen");
        return camera->viewportToWorldPoint({0.5f, 0.5f, camera->nearClipPlane}).y;
    }
    const float topY = camera->screenToWorldPoint({top->x, top->y, camera->nearClipPlane}).y;
    return (bottom + topY) / 2;
}

// Finds the middle of the box around the cell positions, then uses the holder to carry the grid
// there as one piece. For 2 rows, 3 columns and step 1, x runs from -1 to 1 and y from -1 to 0, so
// the middle is (0, -0.5).
void GameFieldManager::CentreGrid() {
    if (activeCells.empty() || !activeCellsHolder) return;
    engine::Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    engine::Vec2 hi{-lo.x, -lo.y};
    for (const Cell* cell : activeCells) {
        const engine::Vec3 p = cell->Pos();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    engine::GameObject& holder = *activeCellsHolder;
    const engine::Vec2 centre = (lo + hi) / 2;
    holder.setPosition({centre.x, centre.y, holder.position().z});
    // The cells are attached only once the holder stands at their middle; otherwise the last move
    // would bring some other point of the grid to the target.
    for (Cell* cell : activeCells)
        if (engine::GameObject* o = cell->Trans()) o->setParent(&holder, true);
    holder.setPosition({0, GridCentreY(holder.world()), holder.position().z});
}

// Cells also lose their Blocked type, which GenerateCellsGrid does not reset. Hiding the other
// objects makes them available to GetFieldObj again. The activeCells list stays filled until the
// next GenerateCellsGrid.
void GameFieldManager::ResetAll() {
    for (Cell* cell : cells) {
        cell->SetType(CellType::Empty);
        cell->SetActive(false);
    }
    for (auto* o : dirChangers) o->SetActive(false);
    for (auto* o : stars) o->SetActive(false);
    for (auto* o : teleports) o->SetActive(false);
    for (auto* o : colorChangers) o->SetActive(false);
    for (auto* o : squares) o->SetActive(false);
}

FieldObject* GameFieldManager::GetFieldObj(FieldObjectTypes type) const {
    switch (type) {
        case FieldObjectTypes::DirectionChanger: return FirstInactive(dirChangers);
        case FieldObjectTypes::Star: return FirstInactive(stars);
        case FieldObjectTypes::Teleport: return FirstInactive(teleports);
        case FieldObjectTypes::ColorChanger: return FirstInactive(colorChangers);
        case FieldObjectTypes::PushedSquare: return FirstInactive(squares);
        case FieldObjectTypes::Cell: break;
    }
    return nullptr;
}

FieldObject* GameFieldManager::DefineFieldObj(const engine::GameObject* trans, FieldObjectTypes type) const {
    switch (type) {
        case FieldObjectTypes::DirectionChanger: return Wrapping(dirChangers, trans);
        case FieldObjectTypes::Star: return Wrapping(stars, trans);
        case FieldObjectTypes::Teleport: return Wrapping(teleports, trans);
        case FieldObjectTypes::ColorChanger: return Wrapping(colorChangers, trans);
        case FieldObjectTypes::PushedSquare: return Wrapping(squares, trans);
        case FieldObjectTypes::Cell: break;
    }
    return nullptr;
}

Square* GameFieldManager::DefineSquare(const engine::GameObject* trans) const {
    // The cast holds because the squares pool contains only Square wrappers.
    return static_cast<Square*>(Wrapping(squares, trans));
}

Cell* GameFieldManager::CellOnPos(engine::Vec3 position) const {
    // Only x and y are compared, so a position at another depth than the cell still matches.
    for (Cell* cell : activeCells)
        if (Tools::IsVectors2DEqual(cell->Pos().xy(), position.xy())) return cell;
    return nullptr;
}

Teleport* GameFieldManager::TeleportOnPos(engine::Vec3 position) const {
    for (Teleport* teleport : teleports)
        if (teleport->IsActive() && Tools::IsVectors2DEqual(teleport->Pos().xy(), position.xy())) return teleport;
    return nullptr;
}

FieldObject* GameFieldManager::GetFieldObjOnPos(engine::Vec3 position, FieldObjectTypes type) const {
    if (type == FieldObjectTypes::Cell) return CellOnPos(position);
    if (type == FieldObjectTypes::Teleport) return TeleportOnPos(position);
    return nullptr;
}

Cell* GameFieldManager::GetNextCell(Direction direction, const Cell* cellUnder) const {
    if (!cellUnder) {
        engine::log().error("cellUnder is null, in GetNextCell() method");
        return nullptr;
    }
    const engine::Vec3 from = cellUnder->Pos();
    Cell* nearest = nullptr;
    float nearestDistance = 0;
    for (Cell* cell : cells) {
        if (!cell->IsActive()) continue;
        const engine::Vec3 p = cell->Pos();
        float distance = 0;
        bool inLine = false;
        switch (direction) {
            case Direction::Right: distance = p.x - from.x; inLine = Approximately(p.y, from.y); break;
            case Direction::Left: distance = from.x - p.x; inLine = Approximately(p.y, from.y); break;
            case Direction::Up: distance = p.y - from.y; inLine = Approximately(p.x, from.x); break;
            case Direction::Down: distance = from.y - p.y; inLine = Approximately(p.x, from.x); break;
        }
        // A distance of 0 is the starting cell itself and a negative one lies behind it; both are
        // skipped.
        if (!inLine || !(distance > 0)) continue;
        if (!nearest || distance < nearestDistance) {
            nearest = cell;
            nearestDistance = distance;
        }
    }
    // The type is checked only once the nearest cell is known, so a blocked cell ends the search
    // and is not passed over: from x 0, with a blocked cell at 1 and an empty one at 2, the result
    // is null.
    if (!nearest || nearest->CurrCellType() == CellType::Blocked) return nullptr;
    return nearest;
}

// Alpha is left out of the match, unlike in TeleportColliders, so partners are found even when
// their alphas differ.
Teleport* GameFieldManager::GetSecondTeleport(const Teleport* teleport1) const {
    if (!teleport1) return nullptr;
    for (Teleport* teleport : teleports)
        if (teleport != teleport1 && teleport->IsActive() &&
            ExtensionMethods::CompareRGB(teleport->Color(), teleport1->Color()))
            return teleport;
    return nullptr;
}

// The column is tested before the row: a teleport at (2, 3) and a square at (2, 1) give Up.
// Positions that share neither give Right.
Direction GameFieldManager::TeleportDirection(const FieldObject& teleport, const FieldObject& square) const {
    const engine::Vec3 t = teleport.Pos(), s = square.Pos();
    if (IsSameVertical(t, s)) return t.y > s.y ? Direction::Up : Direction::Down;
    if (IsSameHorizontal(t, s)) return t.x > s.x ? Direction::Right : Direction::Left;
    return Direction::Right;
}

// Measures against cellsDistance, which is 0 until Initialize has set it, so before that nothing
// matches.
bool GameFieldManager::IsSameVertical(engine::Vec3 a, engine::Vec3 b) const {
    return std::fabs(a.x - b.x) < cellsDistance / 5;
}

bool GameFieldManager::IsSameHorizontal(engine::Vec3 a, engine::Vec3 b) const {
    return std::fabs(a.y - b.y) < cellsDistance / 5;
}

void GameFieldManager::TeleportColliders(bool enabled, engine::Color colour) const {
    for (Teleport* teleport : teleports)
        if (teleport->IsActive() && ExtensionMethods::ColorsEqual(teleport->Color(), colour))
            if (engine::BoxCollider2D* box = teleport->BoxColl()) box->setEnabled(enabled);
}

// The width follows the current scale: cells built at width 1 measure 0.5 after GenerateCellsGrid
// with a coefficient of 0.5.
float GameFieldManager::CellSize() const {
    if (cells.empty()) {
        engine::log().error("cells[0] == null");
        return 0;
    }
    return cells.front()->Width();
}

}  // namespace slidebox
