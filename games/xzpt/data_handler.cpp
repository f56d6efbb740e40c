#include "games/xzpt/data_handler.h"

#include "engine/core/world.h"

namespace XZPT {

engine::Ref<DataHandler> DataHandler::Instance;

void DataHandler::awake() { Instance.reset(this); }

int DataHandler::draw(int bound) { return world().random().range(0, bound); }

void DataHandler::CreateGoal(int n) {
    stage_data.goals = MakeGoal(n, [this](int k) { return draw(k); });
}

void DataHandler::CreateMap(int n) {
    auto draws = [this](int k) { return draw(k); };
    // A deal may come out solved; it is dealt again then, so a stage always
    // takes at least one turn (and a blind one cannot be submitted at once).
    stage_data.maps = stage_data.goals.n == n ? DealUnsolved(stage_data.goals, draws) : DealBoard(n, draws);
    stage_data.oprs = stage_data.maps;
}

void DataHandler::CreateStage(int n) {
    CreateGoal(n);
    CreateMap(n);
}

bool DataHandler::CheckFinish() const { return Matches(stage_data.oprs, stage_data.goals); }

}  // namespace XZPT
