/*
 * Gathers everything wrong with one stage into a list, instead of stopping at the first fault. The
 * cheap tests of the board come first, then a replay of the recorded swipes, and last, on request,
 * a full search. The replay shows that the record works, the search that nothing shorter does.
 */
#include "tools/yxmp/stage_check.h"

namespace yxmp_tools {

StageCheck CheckStage(const yxmp::StageData& stage, const std::vector<Swipe>& recorded, bool prove) {
    StageCheck check;
    auto fault = [&](std::string text) { check.faults.push_back(std::move(text)); };
    if (!yxmp::IsWellFormed(stage.maps, stage.nums)) fault("breaks the stage rule (targets and pieces one to one)");
    bool anyTarget = false;
    for (std::size_t k = 0; k < stage.maps.size(); ++k) anyTarget = anyTarget || stage.maps.entry(k) > 0;
    if (!anyTarget) fault("has no target");
    if (yxmp::IsFinished(stage.maps, stage.oprs)) fault("is passed before a swipe");
    if (yxmp::FitScale(stage.X(), stage.Y(), yxmp::kItemPitch, yxmp::kItemPitch, yxmp::kBoardAreaWidth,
                       yxmp::kBoardAreaHeight) < 1)
        fault("does not fit the stage at scale 1");
    const int passedAfter = PassesAfter(stage, recorded);
    // Passing early is a fault too: nine recorded swipes that pass the board after seven are
    // refused.
    if (recorded.empty() || passedAfter != static_cast<int>(recorded.size()))
        fault("its recorded solution of " + std::to_string(recorded.size()) + " swipes passes it after " +
              std::to_string(passedAfter));
    if (prove) {
        // Runs without a limit on boards, so an unsolved result means no solution or too many
        // pieces, not a search cut short.
        const SolveResult shortest = Solve(stage);
        check.explored = shortest.explored;
        if (!shortest.solved) fault("cannot be solved: " + shortest.why);
        else if (shortest.length() != static_cast<int>(recorded.size()))
            fault("has a solution of " + std::to_string(shortest.length()) + " swipes, the recorded one " +
                  std::to_string(recorded.size()));
    }
    return check;
}

}  // namespace yxmp_tools
