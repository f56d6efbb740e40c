#pragma once
// DataHandler: the stage in play. LoadStage reads stage n from its file
// ("YXMP/Config/Stage" + n) into the grids; a missing or broken file (logged)
// is replaced by the random 4 × 4 fallback deal, so play never stops for want
// of data. One per scene (Instance).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "games/yxmp/rules.h"

#include <memory>

namespace yxmp {

class DataHandler : public engine::Component {
public:
    static engine::Ref<DataHandler> Instance;

    std::string typeName() const override { return "DataHandler"; }

    // The stage's grids; created empty with the component.
    std::unique_ptr<StageData> data;

    void LoadStage(int stage);
    // The fallback deal (the stage number is not used).
    void CreateStage(int stage);
    // False when there is no stage or it breaks the stage rule.
    bool CheckStage() const;
    // Every target holds its own piece.
    bool CheckFinish() const;

protected:
    void awake() override;
};

}  // namespace yxmp
