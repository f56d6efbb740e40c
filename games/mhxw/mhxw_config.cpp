/*
 * Defines the two static settings with their values before any choice.
 */
#include "games/mhxw/mhxw_config.h"

namespace mhxw {
std::int32_t GameConfig::gzNumer = 4;
GameConfig::ms GameConfig::nMS = GameConfig::ms::未选择;
}  // namespace mhxw
