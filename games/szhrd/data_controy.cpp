/*
 * Stores one text per board size under its own key and reads it back split into items, through the
 * world's settings service.
 */
#include "games/szhrd/data_controy.h"

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/store/settings_service.h"
#include "games/szhrd/rules.h"

namespace szhrd {

engine::Ref<DataControy> DataControy::nInstace;

void DataControy::awake() { nInstace.reset(this); }

void DataControy::SetLeveData(int n, const std::string& text) {
    auto* settings = world().system<engine::SettingsService>();
    if (!settings) {
        engine::log().error("数值华容道: no settings store; the game of size {} is not saved", n);
        return;
    }
    settings->store().setString(Key(n), text);
    // Flushed on each write, so a saved move does not wait for a later one.
    settings->store().flush();
}

std::vector<std::string> DataControy::GetLeveData(int n) const {
    auto* settings = world().system<engine::SettingsService>();
    // Without a store the result looks like an absent save, and the caller deals a new game.
    if (!settings) return {};
    return SplitItems(settings->store().getString(Key(n), ""));
}

}  // namespace szhrd
