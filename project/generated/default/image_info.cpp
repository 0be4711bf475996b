#include "project/generated/default/image_info.h"

#include "platform/d3d/swap.h"
#include "project/generated/default/game_entry.h"
#include "project/generated/default/image_constants.h"
#include "project/generated/default/swap_wrapper.h"

namespace wobblecrest {

// Keep ascending by guest address.
const PPCFuncMapping kFunctionTable[] = {
    {d3d::kSwapRoutineAddress, D3DDevice_Swap},
    {kEntryPoint, GameEntry},
    {0, nullptr},
};

const PPCImageInfo kImageInfo = {
    .code_base = kCodeBase,
    .code_size = kCodeSize,
    .image_base = kImageBase,
    .image_size = kImageSize,
    .function_table = kFunctionTable,
    .init_guest_heap = false,
    .post_setup = nullptr,
    .reserved = {},
};

}  // namespace wobblecrest
