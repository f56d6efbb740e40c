/*
 * Records the board as a stack of JSON snapshots and plays them back to undo moves. Each make-step
 * signal pushes a snapshot of every square; a return-step signal queues StepBack with the square
 * manager, which pops the newest snapshot when its turn comes. Squares and cells are saved by name
 * rather than by pointer and looked up again on the way back, so names must stay stable and
 * distinct between the two.
 */
#include "games/slidebox/steps/step_manager.h"

#include "engine/core/log.h"
#include "games/slidebox/field/json_fields.h"
#include "games/slidebox/field/tools.h"

#include <nlohmann/json.hpp>

namespace slidebox {

namespace {

using Json = nlohmann::json;

float StepNumber(const Json& object, const char* key) { return static_cast<float>(JsonNumberField(object, key)); }

// Only values from 0 to 3 are cast, since the number comes from text. Fractions are cut off, so
// 2.7 becomes 2, while 3.5 and -1 fall back to Right.
Direction StepDirection(const Json& object, const char* key) {
    const float v = StepNumber(object, key);
    return v >= 0 && v <= 3 ? static_cast<Direction>(static_cast<int>(v)) : Direction::Right;
}

}  // namespace

StepManager::StepManager(GameFieldManager& field, MakeStepSignal& makeStep, ReturnStepSignal& returnStep,
                         const SquareManager::Settings& squareSettings, SquareManager& squares)
    : fieldManager(field),
      signalMakeStep(makeStep),
      signalReturnStep(returnStep),
      sqManagerSettings(squareSettings),
      squareManager(squares) {}

StepManager::~StepManager() = default;

// Recording starts only here. Both handlers capture this, so the subscriptions must not outlive
// the manager.
void StepManager::Initialize() {
    makeStep = play::Subscription::To(signalMakeStep, [this] { ResponseOnMakeStep(); });
    returnStep = play::Subscription::To(signalReturnStep, [this] { ResponseOnReturnStep(); });
}

void StepManager::Dispose() {
    makeStep.reset();
    returnStep.reset();
}

StepManager::Steps StepManager::TakeSnapshot() const {
    Steps snapshot;
    // Creates the list even for a board without squares: a present but empty list is a valid
    // snapshot, while an absent one means unreadable.
    snapshot.stepSquares.emplace();
    for (const Square* square : fieldManager.Squares()) {
        SquareStep record;
        record.name = square->Name();
        record.position = square->Pos();
        record.color = square->Color();
        record.direction = square->GetDirection();
        record.directionForTeleport = square->DirForTeleport;
        // A square without a cell is still recorded; its cell name stays empty and ToJson writes
        // it as null.
        if (square->CellUnder) record.cellUnder = square->CellUnder->Name();
        else engine::log().error("sqStep.cellUnder == null in constructor");
        snapshot.stepSquares->push_back(std::move(record));
    }
    return snapshot;
}

std::string StepManager::ToJson(const Steps& snapshot) {
    Json root = Json::object();
    // An absent list leaves the key out altogether, so FromJson returns an absent list again
    // instead of an empty one.
    if (snapshot.stepSquares) {
        Json list = Json::array();
        for (const SquareStep& s : *snapshot.stepSquares) {
            list.push_back({
                {"name", s.name},
                {"position", {{"x", s.position.x}, {"y", s.position.y}, {"z", s.position.z}}},
                {"color", {{"r", s.color.r}, {"g", s.color.g}, {"b", s.color.b}, {"a", s.color.a}}},
                {"direction", static_cast<int>(s.direction)},
                {"directionForTeleport", static_cast<int>(s.directionForTeleport)},
                {"cellUnder", s.cellUnder.empty() ? Json(nullptr) : Json(s.cellUnder)},
            });
        }
        root["stepSquares"] = std::move(list);
    }
    return root.dump(4);
}

StepManager::Steps StepManager::FromJson(const std::string& text) {
    Steps snapshot;
    // The last argument turns parse exceptions off; malformed text yields a discarded value, which
    // the next line turns into a snapshot without a list.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) return snapshot;
    auto list = root.find("stepSquares");
    if (list == root.end() || !list->is_array()) return snapshot;
    snapshot.stepSquares.emplace();
    for (const Json& item : *list) {
        if (!item.is_object()) continue;
        SquareStep s;
        // The type is tested before get, which would throw on a value that is not a string; the
        // name then simply stays empty.
        if (auto name = item.find("name"); name != item.end() && name->is_string()) s.name = name->get<std::string>();
        // The contains test is required because item is const, and operator[] on a const JSON
        // object must not be given a missing key.
        const Json& p = item.contains("position") ? item["position"] : Json();
        s.position = {StepNumber(p, "x"), StepNumber(p, "y"), StepNumber(p, "z")};
        const Json& c = item.contains("color") ? item["color"] : Json();
        s.color = {StepNumber(c, "r"), StepNumber(c, "g"), StepNumber(c, "b"), StepNumber(c, "a")};
        s.direction = StepDirection(item, "direction");
        s.directionForTeleport = StepDirection(item, "directionForTeleport");
        if (auto cell = item.find("cellUnder"); cell != item.end() && cell->is_string())
            s.cellUnder = cell->get<std::string>();
        snapshot.stepSquares->push_back(std::move(s));
    }
    return snapshot;
}

// The signal has to arrive before the squares start to move, as the state captured here is the one
// an undo returns to.
void StepManager::ResponseOnMakeStep() { steps.push_back(ToJson(TakeSnapshot())); }

// Compares only x and y, matching squares by name. A record without a square, or a square without
// a record, does not count as a difference; a snapshot without a list is never the same.
bool StepManager::IsStepsSame(const Steps& step1) const {
    if (!step1.stepSquares) return false;
    for (const SquareStep& record : *step1.stepSquares)
        for (const Square* square : fieldManager.Squares())
            if (square->Name() == record.name && !Tools::IsVectors2DEqual(square->Pos().xy(), record.position.xy()))
                return false;
    return true;
}

void StepManager::ResponseOnReturnStep() {
    // In turn with the taps: a step back given while a move still runs undoes it once it has ended.
    squareManager.Request([this] { StepBack(); });
}

void StepManager::StepBack() {
    squareManager.CurrMoveDir = SquareManager::SquareMoveDirection::Backward;
    if (steps.empty()) return;
    // One snapshot a tap, taken before it: going back to it undoes the whole
    // tap, a square's trip through a teleport included.
    const Steps snapshot = FromJson(steps.back());
    // Popped before the check below, so an unreadable snapshot is used up and the next step back
    // reaches the one beneath it.
    steps.pop_back();
    if (!snapshot.stepSquares) {
        engine::log().error("Squares is null");
        return;
    }
    for (Square* square : fieldManager.Squares()) {
        if (!square->IsActive()) continue;
        const std::string name = square->Name();
        // Pairs square and record by name, the first match winning. A square the snapshot doesn't
        // know is left as it stands.
        auto record = std::find_if(snapshot.stepSquares->begin(), snapshot.stepSquares->end(),
                                   [&](const SquareStep& s) { return s.name == name; });
        if (record == snapshot.stepSquares->end()) continue;
        Cell* cell = nullptr;
        // Turns the saved name back into a cell in two steps: the pooled cell of that name
        // supplies a position, and CellOnPos supplies the cell for it. If no name matches, cell
        // stays null.
        for (Cell* pooled : fieldManager.Cells())
            if (pooled->Name() == record->cellUnder) {
                cell = fieldManager.CellOnPos(pooled->Pos());
                break;
            }
        // The way back is led by the recorded cell, not by the recorded position, which only
        // IsStepsSame reads. The arrow is given timeRotate for its turn.
        squareManager.MoveToTrans(*square, cell);
        square->SetColor(record->color);
        square->ChangeDirection(record->direction, sqManagerSettings.timeRotate);
        square->CellUnder = cell;
    }
}

}  // namespace slidebox
