#include "platform/d3d/device.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>

#include "platform/d3d/device_wiring.h"
#include "platform/d3d/gl_renderer.h"
#include "platform/d3d/render_state.h"
#include "platform/d3d/swap.h"
#include "runtime/gpu/graphics_system.h"
#include "runtime/guest/function_table.h"
#include "runtime/guest/ppc_context.h"
#include "runtime/logging/logging.h"

namespace d3d {

namespace {

kiv::LogCategory kD3DLog("d3d");

std::atomic<kiv::gpu::GraphicsSystem*> g_graphics{nullptr};
// Guards g_device against the releases that loader threads make.
std::mutex g_device_mutex;
D3DDevice* g_device = nullptr;

void StartRenderer(D3DDevice& device) {
    if (device.renderer || !device.graphics) return;
    kiv::gpu::GuestOutput* output = device.graphics->guest_output();
    device.renderer = GLRenderer::Create(output, device.width, device.height);
    static std::atomic<bool> warned{false};
    if (!device.renderer && !warned.exchange(true)) {
        KIV_LOG(kD3DLog, spdlog::level::warn,
                "No guest context yet; the device draws nothing until one exists");
    }
}

}  // namespace

D3DDevice::D3DDevice() = default;
D3DDevice::~D3DDevice() = default;

void D3DDevice::BeforeStateChange() {
    if (renderer) renderer->Flush(state);
}

void SetGraphicsSystem(kiv::gpu::GraphicsSystem* graphics) { g_graphics = graphics; }

D3DDevice* ActiveDevice() {
    std::lock_guard lock(g_device_mutex);
    return g_device;
}

int32_t Direct3D_CreateDevice(uint32_t /*adapter*/, uint32_t /*device_type*/,
                              void* /*focus_window*/, uint32_t /*behavior_flags*/,
                              D3DPresentParameters* parameters, D3DDevice** device) {
    if (!device) return kErrorInvalidCall;
    *device = nullptr;
    if (!parameters) return kErrorInvalidCall;
    std::lock_guard lock(g_device_mutex);
    if (g_device) return kErrorNotAvailable;
    auto* made = new (std::nothrow) D3DDevice;
    if (!made) return kErrorOutOfMemory;
    made->present_parameters = *parameters;
    made->width =
        parameters->BackBufferWidth ? parameters->BackBufferWidth : kDefaultBackBufferWidth;
    made->height =
        parameters->BackBufferHeight ? parameters->BackBufferHeight : kDefaultBackBufferHeight;
    made->width = std::min(made->width, kMaxTextureDimension);
    made->height = std::min(made->height, kMaxTextureDimension);
    made->state.viewport = {0, 0, made->width, made->height, 0.0f, 1.0f};
    made->graphics = g_graphics.load();
    StartRenderer(*made);
    g_device = made;
    *device = made;
    return kOk;
}

uint32_t D3DDevice_Release(D3DDevice* device) {
    if (!device) return 0;
    {
        std::lock_guard lock(g_device_mutex);
        if (g_device == device) g_device = nullptr;
    }
    device->BeforeStateChange();
    for (uint32_t stage = 0; stage < kSamplerStages; ++stage) {
        D3DDevice_SetTexture(device, stage, nullptr);
    }
    D3DDevice_SetVertexShader(device, nullptr);
    D3DDevice_SetPixelShader(device, nullptr);
    device->renderer.reset();
    delete device;
    return 0;
}

void D3DDevice_SetViewport(D3DDevice* device, const D3DViewport* viewport) {
    if (!device || !viewport) return;
    // Held inside the back buffer, so GL never sees a negative size.
    D3DViewport v = *viewport;
    v.X = std::min(v.X, device->width);
    v.Y = std::min(v.Y, device->height);
    v.Width = std::min(v.Width, device->width - v.X);
    v.Height = std::min(v.Height, device->height - v.Y);
    const D3DViewport& old = device->state.viewport;
    if (old.X == v.X && old.Y == v.Y && old.Width == v.Width && old.Height == v.Height &&
        old.MinZ == v.MinZ && old.MaxZ == v.MaxZ) {
        return;
    }
    device->BeforeStateChange();
    device->state.viewport = v;
}

void D3DDevice_GetViewport(D3DDevice* device, D3DViewport* viewport) {
    if (device && viewport) *viewport = device->state.viewport;
}

void D3DDevice_Clear(D3DDevice* device, uint32_t count, const D3DRect* rects, uint32_t flags,
                     uint32_t color, float z, uint32_t stencil, bool /*edram_only*/) {
    if (!device || !device->renderer) return;
    constexpr float kUnit = 255.0f;
    const float rgba[4] = {static_cast<float>((color >> 16) & 0xFF) / kUnit,
                           static_cast<float>((color >> 8) & 0xFF) / kUnit,
                           static_cast<float>(color & 0xFF) / kUnit,
                           static_cast<float>(color >> 24) / kUnit};
    std::vector<D3DRect> list;
    if (rects) list.assign(rects, rects + count);
    device->renderer->Clear(device->state, std::move(list), flags, rgba, z, stencil);
}

void D3DDevice_Present(D3DDevice* device) {
    if (!device) return;
    // The swap routine reads nothing from the caller's registers.
    PPCContext ctx{};
    if (PPCFunc* swap = kiv::runtime::ResolveIndirectFunction(kSwapRoutineAddress)) {
        swap(ctx, nullptr);
    } else {
        SwapRoutine(ctx, nullptr);
    }
}

int32_t D3DDevice_Resolve(D3DDevice* device, uint32_t flags, const D3DRect* source,
                          D3DTexture* texture, const D3DPoint* dest_point, uint32_t level,
                          uint32_t slice, const D3DVector4* clear_color, float z, uint32_t stencil,
                          const void* /*parameters*/) {
    if (!device || !texture || level != 0 || slice != 0) return kErrorInvalidCall;
    const D3DRect whole{0, 0, static_cast<int32_t>(device->width),
                        static_cast<int32_t>(device->height)};
    const D3DRect rect = source ? *source : whole;
    if (rect.x1 < 0 || rect.y1 < 0 || rect.x2 > whole.x2 || rect.y2 > whole.y2 ||
        rect.x1 >= rect.x2 || rect.y1 >= rect.y2) {
        return kErrorInvalidCall;
    }
    const D3DPoint dest = dest_point ? *dest_point : D3DPoint{};
    if (dest.x < 0 || dest.y < 0) return kErrorInvalidCall;
    if (!device->renderer) return kOk;
    device->renderer->Resolve(device->state, rect, texture, dest);
    uint32_t clear = 0;
    if (flags & kResolveClearRenderTarget) clear |= kClearTargets;
    if (flags & kResolveClearDepthStencil) clear |= kClearDepth | kClearStencil;
    if (clear != 0) {
        const D3DVector4 c = clear_color ? *clear_color : D3DVector4{};
        const float rgba[4] = {c.x, c.y, c.z, c.w};
        device->renderer->Clear(device->state, {}, clear, rgba, z, stencil);
    }
    return kOk;
}

void PresentActiveDevice() {
    D3DDevice* device = nullptr;
    {
        std::lock_guard lock(g_device_mutex);
        if (!g_device) return;
        StartRenderer(*g_device);
        device = g_device;
    }
    // Drawn outside the lock, so a loader's release never waits for a frame.
    // Only this thread releases the device, so it outlives the call.
    if (device->renderer) device->renderer->Present(device->state);
}

void ForgetDeviceObject(const D3DResource* resource) {
    std::lock_guard lock(g_device_mutex);
    if (!g_device || !g_device->renderer || !resource) return;
    switch (resource->common & kResourceTypeMask) {
        case kResourceTypeTexture:
            g_device->renderer->textures().Retire(resource);
            break;
        case kResourceTypeVertexShader:
        case kResourceTypePixelShader:
            g_device->renderer->programs().Retire(resource);
            break;
        default:
            break;
    }
}

}  // namespace d3d
