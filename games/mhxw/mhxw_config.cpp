#include "games/mhxw/mhxw_config.h"

namespace mhxw {
GameConfig::ms GameConfig::nMS = GameConfig::ms::未选择;
}
