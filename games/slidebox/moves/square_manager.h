#pragma once
// The player's move: every square of the tapped colour steps one cell along
// its arrow, pushing the line of other-coloured squares ahead of it; and what
// a square does when its trigger reports touching a direction changer, a
// colour changer, a star or a teleport.
#include "engine/core/game_object.h"
#include "engine/di/signal.h"
#include "games/slidebox/audio/audio_player.h"
#include "games/slidebox/core/async_processor.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/moves/square_collision_detector.h"
#include "shell/play/subscription.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace slidebox {

class SquareManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    enum class SquareMoveDirection : std::int32_t { Forward = 0, Backward = 1 };

    struct Settings {
        float timeFaded = 0.3f;     // seconds of colour fades
        float transparency = 0.4f;  // alpha of squares in see-through mode
        float timeMove = 0.2f;      // seconds one step takes
        float timeRotate = 0.15f;   // seconds an arrow takes to turn
    };

    // One group of a move: a square of the tapped colour and what it moves
    // (the line ahead of it and itself), front first.
    struct MovingSquare {
        Square* SquareObj = nullptr;
        std::vector<Square*> SquaresForward;
    };

    SquareManager(const Settings& settings, GameFieldManager& fieldManager, AsyncProcessor& asyncProcessor,
                  StarHoverSignal::Trigger starHover, StarUnHoverSignal::Trigger starUnHover,
                  SquaresTransparentSignal& squaresTransparent, MakeStepSignal::Trigger makeStep,
                  AudioPlayer& audioPlayer);
    ~SquareManager() override;

    // Listens to the squares' collision events and the see-through signal.
    void Initialize() override;
    // Lets go of them: the collision events outlive the scene.
    void Dispose() override;

    void Move(Square& hitedSquare);

    // The player's inputs (a tap's move, a step back) in the order given.
    // One given while the board still moves, or while a teleport or a colour
    // change of the move before is still to come, waits for the board to rest
    // and is played then, so no input is lost and each one starts from a
    // board at rest.
    void Request(std::function<void()> input);
    // Plays the waiting inputs whose turn has come (the game calls it every frame it plays).
    void PlayQueued();
    // Drops the waiting inputs (a restart, another level).
    void ClearQueued() { queued.clear(); }
    std::size_t QueuedInputs() const { return queued.size(); }
    // A square moves, or a teleport or a colour change is still under way.
    bool IsBusy() const;
    void MoveToTrans(Square& movedSquare, Cell* nextCell);
    std::vector<Square*> ReturnSquaresForward(Square& square) const;
    std::vector<Square*> FindForwardSquares(Square& firstSquare, Direction direction) const;
    static void SortSquareList(Direction direction, std::vector<Square*>& list, bool isAscending);
    bool CheckSqsCoincide(const std::vector<MovingSquare>& groups, const MovingSquare& group,
                          const Cell* firstNextCell) const;
    bool CanTelelportation(const Square& square, engine::Vec3 position) const;
    void MoveAfterTeleport(Square& square);

    void ResponseSqCollide(engine::GameObject& squareTrans, engine::GameObject& other);
    void ResponceSqCollideExit(engine::GameObject& squareTrans, engine::GameObject& other);
    void ResponseOnSquareTrn(bool on);

    SquareMoveDirection CurrMoveDir = SquareMoveDirection::Forward;
    const Settings& GetSettings() const { return settings; }

private:
    engine::Routine FinishStep(Square* square, Cell* nextCell, unsigned placement);
    engine::Routine StarFlash(Square* square, Star* star, unsigned placement);
    engine::Routine TeleportRoutine(Square* square, Teleport* teleport1, unsigned placement);
    engine::Routine ReenableTeleports(Square* square, engine::Color colour, unsigned placement);
    void StartOnProcessor(engine::Routine routine);
    // Runs `routine` on the processor, the board counting as busy until it ends.
    void StartBoardChange(engine::Routine routine);

    Settings settings;
    GameFieldManager& fieldManager;
    engine::Ref<AsyncProcessor> asyncProcessor;
    StarHoverSignal::Trigger starHoverTrigger;
    StarUnHoverSignal::Trigger starUnHoverTrigger;
    SquaresTransparentSignal& squaresTransparentSignal;
    MakeStepSignal::Trigger makeStepTrigger;
    AudioPlayer& audioPlayer;
    const std::vector<Square*>& squares;
    std::deque<std::function<void()>> queued;
    // Board changes under way; shared with their routines, which may outlive the manager.
    std::shared_ptr<int> boardChanges = std::make_shared<int>(0);

    // The collision signals are process-wide: these let go when the manager ends, Dispose or not.
    play::Subscription collideEnter, collideExit, transparent;
};

}  // namespace slidebox
