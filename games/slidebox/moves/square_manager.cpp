/*
 * Carries out taps on the sliding board: it tries to move the squares of the tapped colour, pushes
 * what lies ahead of them, and applies direction changers, teleports, colour changers and stars as
 * squares touch them. Request queues an input and PlayQueued releases it once IsBusy is false.
 * Move starts steps through MoveToTrans, and FinishStep settles them later, while trigger events
 * start further routines on the shared processor. A routine that wakes after a new placement, seen
 * by PlacementSerial, must leave the square alone.
 */
#include "games/slidebox/moves/square_manager.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "games/slidebox/field/constants.h"
#include "games/slidebox/field/extension_methods.h"
#include "games/slidebox/field/tools.h"

#include <algorithm>

namespace slidebox {

namespace {

// Gives how far a point lies along a direction, so that a larger value means further ahead: a
// square at x = -2 scores 2 for Left and -2 for Right. Sorting by it lets one loop serve all four
// directions.
float AlongDirection(Direction direction, engine::Vec3 p) {
    switch (direction) {
        case Direction::Right: return p.x;
        case Direction::Left: return -p.x;
        case Direction::Up: return p.y;
        case Direction::Down: return -p.y;
    }
    return 0;
}

bool IsValidDirection(Direction direction) {
    const auto v = static_cast<std::int32_t>(direction);
    return v >= 0 && v <= 3;
}

bool NameContains(const engine::GameObject& object, const std::string& part) {
    return object.name().find(part) != std::string::npos;
}

float FrameSeconds(const AsyncProcessor* async) { return async ? async->world().time().deltaTime : 0.0f; }

// Counts one board change for as long as `routine` runs (also when it is
// ended early, with its scene).
engine::Routine CountedChange(std::shared_ptr<int> changes, engine::Routine routine) {
    // The mark lives in the coroutine frame, so its destructor lowers the count whether the
    // routine finishes or its frame is destroyed early. Sharing ownership of the counter keeps
    // that decrement valid even when the manager has gone first.
    struct Mark {
        std::shared_ptr<int> n;
        explicit Mark(std::shared_ptr<int> c) : n(std::move(c)) { ++*n; }
        ~Mark() { --*n; }
        Mark(const Mark&) = delete;
        Mark& operator=(const Mark&) = delete;
    } mark(std::move(changes));
    co_await std::move(routine);
}

}  // namespace

SquareManager::SquareManager(const Settings& s, GameFieldManager& field, AsyncProcessor& async,
                             StarHoverSignal::Trigger starHover, StarUnHoverSignal::Trigger starUnHover,
                             SquaresTransparentSignal& squaresTransparent, MakeStepSignal::Trigger makeStep,
                             AudioPlayer& player)
    : settings(s),
      fieldManager(field),
      asyncProcessor(async),
      starHoverTrigger(starHover),
      starUnHoverTrigger(starUnHover),
      squaresTransparentSignal(squaresTransparent),
      makeStepTrigger(makeStep),
      audioPlayer(player),
      squares(field.Squares()) {}

SquareManager::~SquareManager() = default;

void SquareManager::Initialize() {
    collideEnter = play::Subscription::To(
        SquareCollisionDetector::OnCollideEnter,
        [this](engine::GameObject& square, engine::GameObject& other) { ResponseSqCollide(square, other); });
    collideExit = play::Subscription::To(
        SquareCollisionDetector::OnCollideExit,
        [this](engine::GameObject& square, engine::GameObject& other) { ResponceSqCollideExit(square, other); });
    transparent = play::Subscription::To(squaresTransparentSignal, [this](bool on) { ResponseOnSquareTrn(on); });
}

void SquareManager::Dispose() {
    collideEnter.reset();
    collideExit.reset();
    transparent.reset();
}

void SquareManager::StartOnProcessor(engine::Routine routine) {
    if (AsyncProcessor* async = asyncProcessor.get()) async->startRoutine(std::move(routine));
}

void SquareManager::StartBoardChange(engine::Routine routine) {
    StartOnProcessor(CountedChange(boardChanges, std::move(routine)));
}

// Two sources are needed. A plain step shows only as a square in the Moving state, while a colour
// fade leaves the state untouched and shows only in the counter. Inactive squares are left out, so
// a leftover state on one cannot hold up input.
bool SquareManager::IsBusy() const {
    if (*boardChanges > 0) return true;
    return std::any_of(squares.begin(), squares.end(),
                       [](const Square* s) { return s->IsActive() && s->State == Square::States::Moving; });
}

void SquareManager::Request(std::function<void()> input) {
    queued.push_back(std::move(input));
    PlayQueued();
}

void SquareManager::PlayQueued() {
    if (queued.empty() || IsBusy()) return;
    // Taken off the queue before it runs, so an input that itself calls Request cannot be played
    // twice. Only one is played per call, because it may make the board busy.
    std::function<void()> input = std::move(queued.front());
    queued.pop_front();
    input();
}

void SquareManager::SortSquareList(Direction direction, std::vector<Square*>& list, bool isAscending) {
    if (!IsValidDirection(direction)) return;
    std::stable_sort(list.begin(), list.end(), [direction, isAscending](const Square* a, const Square* b) {
        const float ka = AlongDirection(direction, a->Pos()), kb = AlongDirection(direction, b->Pos());
        return isAscending ? ka < kb : ka > kb;
    });
}

// Walks a sorted copy from back to front and extends the chain whenever a square adjoins the last
// one found, so one pass is enough. With cells 1 apart, a square at x = 0 facing Right and others
// at 1, 2 and 4 give {1, 2}: from 2 to 4 is too far. A square of the first one's own colour is
// skipped, which ends the chain there; Move gives it a group of its own.
std::vector<Square*> SquareManager::FindForwardSquares(Square& firstSquare, Direction direction) const {
    std::vector<Square*> sorted = squares;
    SortSquareList(direction, sorted, true);
    std::vector<Square*> result;
    const Square* current = &firstSquare;
    const engine::Color colour = firstSquare.Color();
    for (Square* q : sorted) {
        const engine::Vec3 c = current->Pos(), p = q->Pos();
        if ((p.xy() - c.xy()).length() > fieldManager.CellsDistance() || q == current || !q->IsActive() ||
            ExtensionMethods::ColorsEqual(q->Color(), colour))
            continue;
        bool ahead = false;
        switch (direction) {
            case Direction::Right: ahead = fieldManager.IsSameHorizontal(c, p) && p.x > c.x; break;
            case Direction::Left: ahead = fieldManager.IsSameHorizontal(c, p) && p.x < c.x; break;
            case Direction::Up: ahead = fieldManager.IsSameVertical(c, p) && p.y > c.y; break;
            case Direction::Down: ahead = fieldManager.IsSameVertical(c, p) && p.y < c.y; break;
        }
        if (!ahead) continue;
        result.push_back(q);
        current = q;
    }
    return result;
}

// Adds the square itself and puts the leader first, as in 2, 1, 0. The result is never empty,
// which lets Move use front() without a test.
std::vector<Square*> SquareManager::ReturnSquaresForward(Square& square) const {
    std::vector<Square*> chain = FindForwardSquares(square, square.GetDirection());
    chain.push_back(&square);
    SortSquareList(square.GetDirection(), chain, false);
    return chain;
}

// Tells whether a group must stay because of another square of its own colour, which its chain
// leaves out. Squares at x = 0 facing Right and x = 2 facing Left both aim at 1, so both are held.
// At 0 and 1 they would swap places, which the last test catches.
bool SquareManager::CheckSqsCoincide(const std::vector<MovingSquare>& groups, const MovingSquare& group,
                                     const Cell* firstNextCell) const {
    if (!firstNextCell || groups.size() < 2) return false;
    const engine::Vec2 target = firstNextCell->Pos().xy();
    for (const MovingSquare& other : groups) {
        if (&other == &group || other.SquaresForward.empty()) continue;
        const Cell* otherNext =
            fieldManager.GetNextCell(other.SquareObj->GetDirection(), other.SquaresForward.front()->CellUnder);
        if (otherNext && Tools::IsVectors2DEqual(otherNext->Pos().xy(), target)) return true;
        if (!Tools::IsVectors2DEqual(target, other.SquareObj->Pos().xy())) continue;
        if (!otherNext) return true;  // that square cannot leave: this group would end on its cell
        if (Tools::IsVectors2DEqual(otherNext->Pos().xy(), group.SquareObj->Pos().xy())) return true;
    }
    return false;
}

// Needs DirForTeleport to be set beforehand. A cell at the exit is not enough: MoveAfterTeleport
// sends the square one further, so there must be a next cell in the exit direction as well.
bool SquareManager::CanTelelportation(const Square& square, engine::Vec3 position) const {
    const Cell* cell = fieldManager.CellOnPos(position);
    return cell && fieldManager.GetNextCell(square.DirForTeleport, cell) != nullptr;
}

void SquareManager::Move(Square& hitedSquare) {
    std::vector<MovingSquare> groups;
    bool anyMoving = false;
    for (Square* square : squares) {
        if (!square->IsActive()) continue;
        if (square->State == Square::States::Moving) anyMoving = true;
        if (ExtensionMethods::CompareRGB(square->Color(), hitedSquare.Color()))
            groups.push_back({square, ReturnSquaresForward(*square)});
    }
    if (anyMoving) return;

    std::size_t blocked = 0;
    bool madeMove = false;
    for (const MovingSquare& group : groups) {
        const Direction d = group.SquareObj->GetDirection();
        Cell* firstNextCell = fieldManager.GetNextCell(d, group.SquaresForward.front()->CellUnder);
        if (CheckSqsCoincide(groups, group, firstNextCell)) {
            ++blocked;
            continue;
        }
        Teleport* teleport1 = firstNextCell ? fieldManager.TeleportOnPos(firstNextCell->Pos()) : nullptr;
        // Goes from the leader back, so each follower enters the cell the one ahead is leaving,
        // and the first that cannot step stops those behind it. A group adds at most 1 to blocked.
        for (std::size_t k = 0; k < group.SquaresForward.size(); ++k) {
            Square* s = group.SquaresForward[k];
            if (k == 0) CurrMoveDir = SquareMoveDirection::Forward;
            Cell* next = k == 0 ? firstNextCell : fieldManager.GetNextCell(d, s->CellUnder);
            bool canStep = next != nullptr;
            if (teleport1) {
                const Teleport* partner = fieldManager.GetSecondTeleport(teleport1);
                s->DirForTeleport = fieldManager.TeleportDirection(*teleport1, *s);
                canStep = canStep && partner && CanTelelportation(*s, partner->Pos());
            }
            if (!canStep) {
                ++blocked;
                break;
            }
            // A square can stand in the chains of two groups. The first group to reach it sets it
            // to Moving, and this test keeps the second from sending it again.
            if (s->State == Square::States::Idle) {
                MoveToTrans(*s, next);
                madeMove = true;
            }
        }
    }
    if (CurrMoveDir != SquareMoveDirection::Forward) return;
    if (blocked < groups.size() && madeMove) makeStepTrigger.Fire();
}

void SquareManager::MoveToTrans(Square& movedSquare, Cell* nextCell) {
    if (!nextCell) {
        engine::log().error("Cell under is null for square {}", movedSquare.Name());
        return;
    }
    // The state changes at once, but CellUnder keeps the old cell until FinishStep, so squares
    // handled later in the same pass still see the board as it stood.
    movedSquare.State = Square::States::Moving;
    const engine::Vec3 to = nextCell->Pos();
    movedSquare.MoveTo({to.x, to.y, movedSquare.Pos().z}, settings.timeMove);
    StartOnProcessor(FinishStep(&movedSquare, nextCell, movedSquare.PlacementSerial));
}

engine::Routine SquareManager::FinishStep(Square* square, Cell* nextCell, unsigned placement) {
    co_await engine::WaitSeconds{settings.timeMove};
    if (square->PlacementSerial != placement) co_return;  // a level was placed since
    square->CellUnder = nextCell;
    if (!nextCell) engine::log().error("Change cellUnder to null value");
    square->State = Square::States::Idle;
}

void SquareManager::ResponseSqCollide(engine::GameObject& squareTrans, engine::GameObject& other) {
    Square* square = fieldManager.DefineSquare(&squareTrans);
    if (!square) return;
    // A step back carries squares straight back to where the snapshot has
    // them, arrows and colours included: what they cross on the way (a
    // teleport above all) must not act on them. Stars still count.
    const bool goingBack = CurrMoveDir == SquareMoveDirection::Backward;
    if (goingBack && !NameContains(other, Constants::_nameStar)) return;
    if (NameContains(other, Constants::_nameDirChanger)) {
        auto* changer =
            static_cast<DirectionChanger*>(fieldManager.DefineFieldObj(&other, FieldObjectTypes::DirectionChanger));
        if (!changer) {
            engine::log().error("Cannot define 'DirectionChanger' object");
            return;
        }
        square->ChangeDirection(changer->GetDirection(), settings.timeRotate);
        square->State = Square::States::Moving;
    } else if (NameContains(other, Constants::_nameTeleport)) {
        auto* teleport = static_cast<Teleport*>(fieldManager.DefineFieldObj(&other, FieldObjectTypes::Teleport));
        if (!teleport) {
            engine::log().error("Cannot define 'Teleport' object");
            return;
        }
        // Counted, because FinishStep makes the square Idle before the routine has carried it to
        // the partner; without the count, a queued tap could run in that gap.
        StartBoardChange(TeleportRoutine(square, teleport, square->PlacementSerial));
    } else if (NameContains(other, Constants::_nameColorChanger)) {
        auto* changer = static_cast<ColorChanger*>(fieldManager.DefineFieldObj(&other, FieldObjectTypes::ColorChanger));
        if (!changer) {
            engine::log().error("Cannot define 'ColorChanger' object");
            return;
        }
        // The sprite's own alpha is kept, so a square made see-through stays so. The fade is
        // counted because Move picks squares by colour, and a tap halfway through would compare a
        // blend.
        if (engine::SpriteRenderer* sprite = square->SpriteRen())
            StartBoardChange(
                Tools::ChangeColor(*sprite, changer->Color().withAlpha(sprite->color().a), settings.timeFaded));
    } else if (NameContains(other, Constants::_nameStar)) {
        auto* star = static_cast<Star*>(fieldManager.DefineFieldObj(&other, FieldObjectTypes::Star));
        if (star && ExtensionMethods::CompareRGB(square->Color(), star->Color()))
            StartOnProcessor(StarFlash(square, star, square->PlacementSerial));
    }
}

engine::Routine SquareManager::StarFlash(Square* square, Star* star, unsigned placement) {
    co_await engine::WaitSeconds{0.2f};
    if (square->PlacementSerial != placement) co_return;
    square->StartFlashing(star->Color());
    starHoverTrigger.Fire();
    engine::SpriteRenderer* flash = square->SpriteRenFlash();
    if (!flash) co_return;
    const engine::Ref<engine::SpriteRenderer> flashRef(flash);
    const float target = square->InitFlashAlpha();
    float elapsed = 0;
    flash->setColor(flash->color().withAlpha(0));
    // Fades in over 0.4 seconds: with a target of 0.8, the alpha after 0.1 seconds is 0.8 × 0.25 =
    // 0.2. The sprite and the placement are tested again after each frame, as both may change
    // during the wait.
    while (elapsed < 0.4f) {
        co_await engine::WaitFrames{1};
        if (!flashRef || square->PlacementSerial != placement) co_return;
        elapsed += FrameSeconds(asyncProcessor.get());
        flash->setColor(flash->color().withAlpha(target * std::min(elapsed / 0.4f, 1.0f)));
    }
}

void SquareManager::ResponceSqCollideExit(engine::GameObject& squareTrans, engine::GameObject& other) {
    if (!NameContains(other, Constants::_nameStar)) return;
    Square* square = fieldManager.DefineSquare(&squareTrans);
    auto* star = static_cast<Star*>(fieldManager.DefineFieldObj(&other, FieldObjectTypes::Star));
    if (!square || !star || !ExtensionMethods::CompareRGB(star->Color(), square->Color())) return;
    square->StopFlashing();
    starUnHoverTrigger.Fire();
}

engine::Routine SquareManager::TeleportRoutine(Square* square, Teleport* teleport1, unsigned placement) {
    Teleport* partner = fieldManager.GetSecondTeleport(teleport1);
    // Switched off for this colour before the jump, or arriving on the partner could set off a
    // teleport back.
    fieldManager.TeleportColliders(false, teleport1->Color());
    teleport1->Shake();
    if (partner) partner->Shake();
    square->DirForTeleport = fieldManager.TeleportDirection(*teleport1, *square);
    float waited = 0;
    // Waits for FinishStep to settle the square on the entry. The limit of 4 seconds ends the
    // routine, and with it its board-change count, if the square never becomes Idle.
    while (square->State == Square::States::Moving) {
        if (waited >= 4) co_return;
        co_await engine::WaitFrames{1};
        waited += FrameSeconds(asyncProcessor.get());
    }
    if (square->PlacementSerial != placement) co_return;
    if (!partner) {
        engine::log().error("Teleport {} has no pair: the square stays on it", teleport1->Name());
        co_return;
    }
    square->SetPos2D(partner->Pos().xy());
    // MoveAfterTeleport looks up the next cell from CellUnder, so it must name the exit cell
    // first. The step out then sets Moving, which is what ReenableTeleports waits on; started
    // earlier, it could find the square Idle and switch the colliders on while it still stands at
    // the exit.
    square->CellUnder = fieldManager.CellOnPos(partner->Pos());
    MoveAfterTeleport(*square);
    StartBoardChange(ReenableTeleports(square, partner->Color(), placement));
}

engine::Routine SquareManager::ReenableTeleports(Square* square, engine::Color colour, unsigned placement) {
    float waited = 0;
    while (square->State != Square::States::Idle) {
        if (waited >= 8) co_return;
        co_await engine::WaitFrames{1};
        waited += FrameSeconds(asyncProcessor.get());
    }
    if (square->PlacementSerial != placement) co_return;
    fieldManager.TeleportColliders(true, colour);
}

void SquareManager::MoveAfterTeleport(Square& square) {
    if (square.State != Square::States::Idle) return;
    const Direction e = square.DirForTeleport;
    // Uses the exit direction, not the square's own, and pushes squares found beyond the exit. The
    // leader is handled first; if it has no next cell, the whole chain stays.
    std::vector<Square*> chain = FindForwardSquares(square, e);
    chain.push_back(&square);
    SortSquareList(e, chain, false);
    for (Square* m : chain) {
        Cell* next = fieldManager.GetNextCell(e, m->CellUnder);
        if (!next) break;
        MoveToTrans(*m, next);
    }
    // No step of its own: the tap that sent the square in recorded the board
    // before it, and one step back undoes the whole tap.
}

void SquareManager::ResponseOnSquareTrn(bool on) {
    // Body and arrow fade to the same alpha and keep their current colour. These fades are not
    // counted as board changes, so they do not hold back a tap.
    const float alpha = on ? settings.transparency : 1.0f;
    for (Square* square : squares) {
        if (!square->IsActive()) continue;
        if (engine::SpriteRenderer* sprite = square->SpriteRen())
            StartOnProcessor(Tools::ChangeColor(*sprite, sprite->color().withAlpha(alpha), settings.timeFaded));
        if (engine::SpriteRenderer* arrow = square->SpriteRenDirection())
            StartOnProcessor(Tools::ChangeColor(*arrow, arrow->color().withAlpha(alpha), settings.timeFaded));
    }
}

}  // namespace slidebox
