/*
 * Holds the stage being played and replaces it as a whole. Each load makes a new StageData, so
 * references into the old grids must not be kept across one. Both checks answer false while there
 * is no stage.
 */
#include "games/yxmp/data_handler.h"

#include "engine/core/world.h"
#include "engine/res/resources.h"
#include "games/yxmp/stage_file.h"
#include "games/yxmp/yxmp_identity.h"
#include "shell/play/level_files.h"

namespace yxmp {

engine::Ref<DataHandler> DataHandler::Instance;

void DataHandler::awake() {
    Instance.reset(this);
    data = std::make_unique<StageData>();
}

void DataHandler::LoadStage(int stage) {
    // ReadLevel logs a missing or broken file with what is wrong.
    std::optional<StageData> read =
        play::ReadLevel<StageData>(world().system<engine::Resources>(), kGame, stage, ParseStage);
    if (!read) {
        CreateStage(stage);
        return;
    }
    data = std::make_unique<StageData>(std::move(*read));
}

void DataHandler::CreateStage(int) { data = std::make_unique<StageData>(DealFallback(world().random().engine())); }

// Looks at the starting pieces (nums), whereas CheckFinish looks at the pieces as moved (oprs).
bool DataHandler::CheckStage() const { return data && IsWellFormed(data->maps, data->nums); }

bool DataHandler::CheckFinish() const { return data && IsFinished(data->maps, data->oprs); }

}  // namespace yxmp
