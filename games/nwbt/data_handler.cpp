/*
 * Publishes the scene's puzzle generator, logs the faults Created returns, then hands it the
 * world's random engine.
 */
#include "games/nwbt/data_handler.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace NWBT {

engine::Ref<DataHandler> DataHandler::Instance;

void DataHandler::awake() {
    Instance.reset(this);
    for (const std::string& fault : Created()) engine::log().error("女娲补天: {}", fault);
    UseRandom(world().random().engine());
}

}  // namespace NWBT
