#pragma once
// The step history: a snapshot of every pooled square (as JSON text) pushed
// each time a move records a step, popped and replayed by a step back.
#include "engine/core/math.h"
#include "engine/di/signal.h"
#include "games/slidebox/core/signals.h"
#include "games/slidebox/field/game_field_manager.h"
#include "games/slidebox/moves/square_manager.h"
#include "shell/play/subscription.h"

#include <optional>
#include <string>
#include <vector>

namespace slidebox {

class StepManager : public engine::di::IInitializable, public engine::di::IDisposable {
public:
    struct SquareStep {
        std::string name;
        engine::Vec3 position;
        engine::Color color;
        Direction direction = Direction::Right;
        Direction directionForTeleport = Direction::Right;
        // The name of the cell's scene object ("Cell" + pool index); empty for none.
        std::string cellUnder;
    };
    struct Steps {
        // Absent when a snapshot text has no list.
        std::optional<std::vector<SquareStep>> stepSquares;
    };

    StepManager(GameFieldManager& fieldManager, MakeStepSignal& signalMakeStep, ReturnStepSignal& signalReturnStep,
                const SquareManager::Settings& sqManagerSettings, SquareManager& squareManager);
    ~StepManager() override;

    void Initialize() override;
    void Dispose() override;

    bool CanStepBack() const { return !steps.empty(); }
    void ClearSteps() { steps.clear(); }
    void ResponseOnMakeStep();
    // A step back, played in turn with the taps (SquareManager::Request).
    void ResponseOnReturnStep();
    // Puts the board back as it was before the last tap; nothing when no tap is recorded.
    void StepBack();
    // Whether every pooled square stands (in 2D) where the snapshot has it.
    bool IsStepsSame(const Steps& step1) const;

    // The texts on the stack, oldest first.
    const std::vector<std::string>& StackTexts() const { return steps; }
    Steps TakeSnapshot() const;
    static std::string ToJson(const Steps& snapshot);
    static Steps FromJson(const std::string& text);

private:
    GameFieldManager& fieldManager;
    MakeStepSignal& signalMakeStep;
    ReturnStepSignal& signalReturnStep;
    SquareManager::Settings sqManagerSettings;
    SquareManager& squareManager;
    std::vector<std::string> steps;
    play::Subscription makeStep, returnStep;
};

}  // namespace slidebox
