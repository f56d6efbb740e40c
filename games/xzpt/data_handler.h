#pragma once
// DataHandler: deals the stages and judges them. It holds the StageData of
// the stage in play; the draws come from the world's seeded random source.
// One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/xzpt/stage_data.h"

namespace XZPT {

class DataHandler : public engine::Component {
public:
    static engine::Ref<DataHandler> Instance;

    std::string typeName() const override { return "DataHandler"; }

    StageData stage_data;

    // A new goal of size n.
    void CreateGoal(int n);
    // A new deal of size n into maps and oprs, never the goal itself.
    void CreateMap(int n);
    // Both.
    void CreateStage(int n);
    // Whether the board now shows the goal.
    bool CheckFinish() const;

protected:
    void awake() override;

private:
    int draw(int bound);
};

}  // namespace XZPT
