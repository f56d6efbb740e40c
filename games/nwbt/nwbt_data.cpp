/*
 * Gives the game's static state its values at program start.
 */
#include "games/nwbt/nwbt_data.h"

namespace NWBT {
NWBTData::Pattern NWBTData::nPattern = NWBTData::Pattern::未赋值;
int NWBTData::xyFieldNumber = 3;
int NWBTData::dicFieldNumber = 1;
int NWBTData::punishTime = 30;
}  // namespace NWBT
