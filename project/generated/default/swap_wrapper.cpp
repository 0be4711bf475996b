#include "project/generated/default/swap_wrapper.h"

#include "host/frame_counter/frame_counter.h"
#include "platform/d3d/swap.h"

void D3DDevice_Swap(PPCContext& ctx, uint8_t* base) {
    wobblecrest::CountFrame();
    d3d::SwapRoutine(ctx, base);
}
