// The graphics device: creation from presentation parameters, release and the
// frame (clear, present, resolve). The host connects it to the runtime's
// graphics system through device_wiring.h. Without a graphics system, or when
// its guest output has no context, the device keeps every state and draws
// nothing: each call succeeds, so the game runs headless.
//
// The device is used from one thread, the game's thread that creates it and
// presents; that thread takes the graphics system's guest context at creation
// and gives it back at release, and does all GL work. The resource calls
// (resource.h, gpu_ranges.h, shader.h) come from any thread.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/d3d/device_state.h"
#include "platform/d3d/resource.h"

namespace kiv::gpu {
class GraphicsSystem;
}

namespace d3d {

class GLRenderer;

struct D3DPresentParameters {
    uint32_t BackBufferWidth = 0;  // 0: kDefaultBackBufferWidth
    uint32_t BackBufferHeight = 0;
    uint32_t BackBufferFormat = 0;
    uint32_t BackBufferCount = 0;
    uint32_t MultiSampleType = 0;
    uint32_t MultiSampleQuality = 0;
    uint32_t SwapEffect = 0;
    void* hDeviceWindow = nullptr;
    int32_t Windowed = 0;
    int32_t EnableAutoDepthStencil = 0;
    uint32_t AutoDepthStencilFormat = 0;
    uint32_t Flags = 0;
    uint32_t FullScreen_RefreshRateInHz = 0;
    uint32_t PresentationInterval = 0;
};

struct D3DRect {
    int32_t x1 = 0;
    int32_t y1 = 0;
    int32_t x2 = 0;
    int32_t y2 = 0;
};

struct D3DPoint {
    int32_t x = 0;
    int32_t y = 0;
};

// Red, green, blue, alpha in 0..1.
struct D3DVector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
};

struct D3DDevice {
    D3DPresentParameters present_parameters;
    uint32_t width = 0;  // back buffer
    uint32_t height = 0;
    DeviceState state;
    std::unique_ptr<GLRenderer> renderer;  // null when headless
    kiv::gpu::GraphicsSystem* graphics = nullptr;

    D3DDevice();
    ~D3DDevice();
    // Draws what is batched with the state it was recorded under; every
    // setter calls it before it changes a value that a draw reads.
    void BeforeStateChange();
};

// The device made last and not yet released (the one the swap routine shows).
D3DDevice* ActiveDevice();

// Negative on failure: a null out pointer or parameters, or a device that
// already exists (the game makes one).
int32_t Direct3D_CreateDevice(uint32_t adapter, uint32_t device_type, void* focus_window,
                              uint32_t behavior_flags, D3DPresentParameters* parameters,
                              D3DDevice** device);
// Releases the bindings and the device; returns the remaining count (0).
uint32_t D3DDevice_Release(D3DDevice* device);

void D3DDevice_SetViewport(D3DDevice* device, const D3DViewport* viewport);
void D3DDevice_GetViewport(D3DDevice* device, D3DViewport* viewport);

// `rects` null (or `count` 0) clears the whole target; `color` is 0xAARRGGBB.
void D3DDevice_Clear(D3DDevice* device, uint32_t count, const D3DRect* rects, uint32_t flags,
                     uint32_t color, float z, uint32_t stencil, bool edram_only);

// Shows the frame through the swap routine's function-table entry (so the
// frame counter sees it).
void D3DDevice_Present(D3DDevice* device);

// Copies `source` (the whole target when null) of the current render target
// into level 0 of `texture` at `dest_point` (0, 0 when null); with the flags
// of kResolveClear* clears the target afterwards with the given values.
// `level` and `slice` above 0 and rectangles outside the target are refused.
int32_t D3DDevice_Resolve(D3DDevice* device, uint32_t flags, const D3DRect* source,
                          D3DTexture* texture, const D3DPoint* dest_point, uint32_t level,
                          uint32_t slice, const D3DVector4* clear_color, float z, uint32_t stencil,
                          const void* parameters);

// The swap routine's work: draws what is batched and hands the back buffer to
// the guest output. Starts the renderer first when the device was made before
// the guest context existed.
void PresentActiveDevice();

// Called by the resource release before a texture or shader goes away, so the
// device forgets what it made for it. Any thread.
void ForgetDeviceObject(const D3DResource* resource);

}  // namespace d3d
