#include "project/generated/default/image_info.h"

#include "platform/d3d/swap.h"
#include "project/generated/default/game_entry.h"
#include "project/generated/default/image_constants.h"
#include "project/generated/default/swap_wrapper.h"
#include "runtime/core/kernel_state.h"

namespace wobblecrest {

namespace {

// The game's own image names its entry address, which need not be the one the
// table holds: bind whichever an image names to the game's start-up.
void BindGameEntry(kiv::kernel::KernelState* kernel_state) {
    kernel_state->SetEntryFunction(GameEntry);
}

}  // namespace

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
    .post_setup = BindGameEntry,
    .reserved = {},
};

}  // namespace wobblecrest
