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

    Settings settings;
    GameFieldManager& fieldManager;
    engine::Ref<AsyncProcessor> asyncProcessor;
    StarHoverSignal::Trigger starHoverTrigger;
    StarUnHoverSignal::Trigger starUnHoverTrigger;
    SquaresTransparentSignal& squaresTransparentSignal;
    MakeStepSignal::Trigger makeStepTrigger;
    AudioPlayer& audioPlayer;
    const std::vector<Square*>& squares;

    // The collision signals are process-wide: these let go when the manager ends, Dispose or not.
    play::Subscription collideEnter, collideExit, transparent;
};

}  // namespace slidebox
