// Renderer: the one object through which the game reaches the graphics
// device. It owns the device, the device layer (state caches, matrices,
// viewport stack, bound resources) and every render-side member: the handle
// pools, the resource tables, the draw containers and the draw passes'
// objects. Renderer::Create makes it from the start-up settings; every caller
// reaches it through Renderer::Get (null before Create and after
// DestroyRenderer).
//
// Per frame: Update (frame counter, members' frame walks) and AdvanceTime
// from the game update; then BeginFrame (clear, defaults), the game's draw
// passes inside BeginPass/EndPass, EndFrame (queues emptied, bindings
// dropped) and Present through the swap routine.
//
// Without a graphics system the device keeps its state and draws nothing, so
// the renderer starts and runs the same way headless. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "game/engine/math/vec4.h"
#include "game/engine/memory/game_alloc.h"
#include "game/render/device/render_device.h"
#include "game/render/render_constants.h"
#include "game/render/resources/handle_pool.h"
#include "game/render/resources/resources_constants.h"

namespace d3d {
struct D3DDevice;
struct D3DPresentParameters;
}  // namespace d3d

namespace game {

struct StartupSettings;
class HandleTable;
class AuxResourceLibrary;
class TextureManager;
class PixelShaderLibrary;
class VertexShaderLibrary;
class FontManager;
class AnimationDataManager;
class SpriteLibrary;
class EffectLibrary;
class DrawList;
class RenderQueue;
class ImageManager;
class LineBatch;
class ScreenDrawer;
class ScreenEffect;
class EffectLibraryB;
struct RenderHandle;

using RenderHandlePool = HandlePool<kRenderHandlePayloadBytes>;
using SpriteHandlePool = HandlePool<kSpriteHandlePayloadBytes>;

// Asked before each member is made, with its position in the creation order
// (RendererMember); true makes the member's allocation fail. For tests.
using RendererMemberHook = bool (*)(uint32_t position);
void SetRendererMemberHook(RendererMemberHook hook);

class Renderer : public GameAllocated {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* Get();
    // Destroys an old renderer, then makes and initialises a new one; true
    // only when a fully initialised renderer is installed (else none is).
    static bool Create(const StartupSettings& settings);

    // The device, then each member in order while every step succeeded;
    // a failure releases everything made.
    bool Init(const StartupSettings& settings);
    bool CreateDevice(const StartupSettings& settings);
    void ReleaseDevice();
    // Built-in shaders, bindings, members, pools, device; safe to repeat.
    void Shutdown();
    void ReleaseAll() { Shutdown(); }

    // Once per frame before the fixed steps.
    void Update();
    // Once per frame with the frame's duration.
    void AdvanceTime(float seconds);

    // Always true.
    bool BeginFrame();
    void EndFrame();
    // Always true; runs whatever BeginFrame answered.
    bool Present();
    void BeginPass() { renderDevice.BeginPass(); }
    void EndPass() { renderDevice.EndPass(); }

    // Pixel-to-clip matrices of the scaled display width and of the unscaled
    // width zoomed by the screen blend, rebuilt after a display change.
    const Matrix4& GetScreenMatrixA();
    const Matrix4& GetScreenMatrixB();
    // Copies the rectangle of the render target into the texture (nothing
    // for an id the texture manager does not hold); `clear` clears the
    // target and depth-stencil afterwards.
    void ResolveToTexture(int32_t id, int32_t x, int32_t y, int32_t width, int32_t height,
                          bool clear);

    // The current view's matrices, and the view the device layer marks
    // stale on a viewport or display-scale change (null for none).
    void SetProjection(const Matrix4& matrix, int32_t kind, float nearPlane, float farPlane) {
        renderDevice.SetProjection(matrix, kind, nearPlane, farPlane);
    }
    void SetViewProjection(const Matrix4& matrix) { renderDevice.SetViewProjection(matrix); }
    void SetCurrentView(StaleView* view) { renderDevice.SetCurrentView(view); }

    int32_t GetScaledRenderWidth() const { return renderDevice.GetScaledRenderWidth(); }
    int32_t GetScaledDisplayWidth() const { return renderDevice.GetScaledDisplayWidth(); }
    int32_t GetRenderHeight() const { return renderHeight; }
    int32_t GetDisplayHeight() const { return renderDevice.viewport().height; }
    // The texture manager's table, where members hold textures; null before it exists.
    HandleTable* textureTable() const;

    // A display object's render handle, leased from the handle pool and
    // stamped with the frame (null when the pool is not set up). The pool
    // never refuses; see HandlePool.
    RenderHandle* AllocRenderHandle(const void* owner);
    void TouchRenderHandle(RenderHandle* handle);
    // Frees the record only while `owner` still leases it.
    void FreeRenderHandle(RenderHandle* handle, const void* owner);

    bool ready = false;
    int32_t renderWidth = 0;
    int32_t renderHeight = 0;
    bool altDisplayScale = false;
    RenderDevice renderDevice;
    Vec4 clearColor = kDefaultClearColor;
    Matrix4 screenMatrixA{};
    Matrix4 screenMatrixB{};
    uint32_t frameNumber = 0;

    RenderHandlePool* handlePool = nullptr;
    SpriteHandlePool* spriteBlockPool = nullptr;
    AuxResourceLibrary* auxResourceLibrary = nullptr;
    TextureManager* textureManager = nullptr;
    PixelShaderLibrary* pixelShaderLibrary = nullptr;
    VertexShaderLibrary* vertexShaderLibrary = nullptr;
    FontManager* fontManager = nullptr;
    EffectLibraryB* effectLibraryB = nullptr;
    AnimationDataManager* animationDataManager = nullptr;
    SpriteLibrary* spriteLibrary = nullptr;
    ImageManager* imageManager = nullptr;
    ImageManager* textFieldManager = nullptr;
    DrawList* drawList = nullptr;
    LineBatch* lineBatch = nullptr;
    EffectLibrary* effectLibrary = nullptr;
    RenderQueue* renderQueue = nullptr;
    ScreenDrawer* screenDrawer = nullptr;
    // The draw-pass object, in the slot of the clock the frame time advances.
    ScreenEffect* screenEffect = nullptr;

    float elapsedTime = 0.0f;
    float callRate = 0.0f;
    float rateWindowTime = 0.0f;
    uint32_t rateWindowCalls = 0;

    uint32_t deviceKind = 0;
    d3d::D3DDevice* device = nullptr;
    d3d::D3DPresentParameters* presentParameters = nullptr;
    bool standardDefinition = false;

    // The fraction of a step between the last fixed step and the frame.
    float interpolationFraction = 0.0f;

private:
    void CreateMembers();
    void UpdateScreenMatrices();
};

// Destroys the renderer, if any, and clears the pointer Get answers.
void DestroyRenderer();

}  // namespace game
