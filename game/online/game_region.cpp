#include "game/online/game_region.h"

#include "game/online/online_constants.h"
#include "platform/xapi/locale/locale_api.h"

namespace game {

int32_t RegionClassFromCode(uint32_t region_code) {
    if (region_code == kGameRegionCodeA) return kRegionClassA;
    if (region_code == kGameRegionCodeB) return kRegionClassB;
    return kRegionClassOther;
}

int32_t GetGameRegionClass() { return RegionClassFromCode(xapi::XGetGameRegion()); }

}  // namespace game
