#include "project/generated/default/swap_wrapper.h"

#include "platform/d3d/swap.h"
#include "runtime/ui/frame_counter.h"

void D3DDevice_Swap(PPCContext& ctx, uint8_t* base) {
    kiv::ui::CountFrame();
    d3d::SwapRoutine(ctx, base);
}
