// The renderer's set-up, teardown and per-frame bookkeeping.
#include "game/render/renderer.h"

#include "game/app/startup_settings.h"
#include "game/render/animation_data_manager.h"
#include "game/render/draw_list.h"
#include "game/render/effect_library.h"
#include "game/render/effect_library_b_placeholder.h"
#include "game/render/font_manager.h"
#include "game/render/image_manager.h"
#include "game/render/line_batch.h"
#include "game/render/render_queue.h"
#include "game/render/screen_drawer.h"
#include "game/render/screen_effect.h"
#include "game/render/shaders/aux_resource.h"
#include "game/render/shaders/shader_libraries.h"
#include "game/render/sprite_library.h"
#include "game/render/textures/texture_manager.h"
#include "platform/d3d/device.h"
#include "platform/d3d/video_mode.h"

namespace game {
namespace {

Renderer* g_renderer = nullptr;
RendererMemberHook g_memberHook = nullptr;

// One step of the creation chain, run only while every earlier one
// succeeded: make the member (null when memory runs out or the hook says
// so), store it, then set it up.
template <class T, class Make, class SetUp>
void MakeMember(bool& ready, RendererMember position, T*& slot, Make make, SetUp setUp) {
    if (!ready) return;
    const bool refused = g_memberHook != nullptr && g_memberHook(static_cast<uint32_t>(position));
    slot = refused ? nullptr : make();
    ready = slot != nullptr && setUp(*slot);
}

template <class T>
void DeleteMember(T*& member) {
    delete member;
    member = nullptr;
}

int32_t SizeOrDefault(int32_t size, int32_t fallback) { return size > 0 ? size : fallback; }

}  // namespace

void SetRendererMemberHook(RendererMemberHook hook) { g_memberHook = hook; }

Renderer::Renderer() : renderDevice(nullptr, DeviceLibraries{}) {}

Renderer::~Renderer() { Shutdown(); }

Renderer* Renderer::Get() { return g_renderer; }

bool Renderer::Create(const StartupSettings& settings) {
    DestroyRenderer();
    g_renderer = new (kMemoryTagDefault) Renderer();
    if (g_renderer != nullptr && !g_renderer->Init(settings)) DestroyRenderer();
    return g_renderer != nullptr;
}

void DestroyRenderer() {
    if (g_renderer == nullptr) return;
    delete g_renderer;
    g_renderer = nullptr;
}

bool Renderer::Init(const StartupSettings& settings) {
    altDisplayScale = settings.rendererOption != 0;
    renderDevice.SetAltDisplayScale(altDisplayScale);
    ready = CreateDevice(settings);
    CreateMembers();
    renderDevice.SetLibraries(DeviceLibraries{textureManager, vertexShaderLibrary,
                                              pixelShaderLibrary, auxResourceLibrary});
    // Last, the built-in shaders by name from the shader libraries: a
    // missing one fails the set-up.
    if (ready) ready = renderDevice.LoadBuiltInShaders();
    if (!ready) ReleaseAll();
    return ready;
}

void Renderer::CreateMembers() {
    Renderer* self = this;
    const auto init = [](auto& member) { return member.Init(); };
    MakeMember(
        ready, RendererMember::kHandlePool, handlePool,
        [] { return new (kMemoryTagDefault) RenderHandlePool(); },
        [](RenderHandlePool& pool) { return pool.Init(kRenderHandlePoolRecords); });
    MakeMember(
        ready, RendererMember::kSpriteBlockPool, spriteBlockPool,
        [] { return new (kMemoryTagDefault) SpriteHandlePool(); },
        [](SpriteHandlePool& pool) { return pool.Init(kSpriteHandlePoolRecords); });
    MakeMember(
        ready, RendererMember::kAuxResourceLibrary, auxResourceLibrary,
        [self] { return new (kMemoryTagDefault) AuxResourceLibrary(self); }, init);
    MakeMember(
        ready, RendererMember::kTextureManager, textureManager,
        [self] { return new (kMemoryTagDefault) TextureManager(self); }, init);
    MakeMember(
        ready, RendererMember::kPixelShaderLibrary, pixelShaderLibrary,
        [self] { return new (kMemoryTagDefault) PixelShaderLibrary(self); }, init);
    MakeMember(
        ready, RendererMember::kVertexShaderLibrary, vertexShaderLibrary,
        [self] { return new (kMemoryTagDefault) VertexShaderLibrary(self); }, init);
    MakeMember(
        ready, RendererMember::kFontManager, fontManager,
        [self] { return new (kMemoryTagDefault) FontManager(self); }, init);
    MakeMember(
        ready, RendererMember::kEffectLibraryB, effectLibraryB,
        [self] { return new (kMemoryTagGameObject) EffectLibraryB(self); }, init);
    MakeMember(
        ready, RendererMember::kAnimationDataManager, animationDataManager,
        [self] { return new (kMemoryTagDefault) AnimationDataManager(self); }, init);
    MakeMember(
        ready, RendererMember::kSpriteLibrary, spriteLibrary,
        [self] { return new (kMemoryTagGameObject) SpriteLibrary(self); }, init);
    MakeMember(
        ready, RendererMember::kImageManager, imageManager,
        [self] { return new (kMemoryTagGameObject) ImageManager(self); }, init);
    MakeMember(
        ready, RendererMember::kTextFieldManager, textFieldManager,
        [self] { return new (kMemoryTagGameObject) ImageManager(self); }, init);
    MakeMember(
        ready, RendererMember::kDrawList, drawList,
        [self] { return new (kMemoryTagDefault) DrawList(self); }, init);
    MakeMember(
        ready, RendererMember::kLineBatch, lineBatch,
        [self] { return new (kMemoryTagDefault) LineBatch(self); }, init);
    MakeMember(
        ready, RendererMember::kEffectLibrary, effectLibrary,
        [self] { return new (kMemoryTagGameObject) EffectLibrary(self); }, init);
    MakeMember(
        ready, RendererMember::kRenderQueue, renderQueue,
        [self] { return new (kMemoryTagDefault) RenderQueue(self); }, init);
    MakeMember(
        ready, RendererMember::kScreenDrawer, screenDrawer,
        [self] { return new (kMemoryTagDefault) ScreenDrawer(self); }, init);
    MakeMember(
        ready, RendererMember::kScreenEffect, screenEffect,
        [self] { return new (kMemoryTagDefault) ScreenEffect(self); }, init);
}

bool Renderer::CreateDevice(const StartupSettings& settings) {
    presentParameters = GameNewObject<d3d::D3DPresentParameters>(kMemoryTagDefault);
    if (presentParameters == nullptr) return false;
    deviceKind = 1;
    // A size the settings leave out (or give as negative) is the default one.
    const int32_t width = SizeOrDefault(settings.backBufferWidth, kRenderWidth);
    const int32_t height = SizeOrDefault(settings.backBufferHeight, kRenderHeight);
    d3d::D3DPresentParameters& p = *presentParameters;
    p = d3d::D3DPresentParameters{};
    p.BackBufferWidth = static_cast<uint32_t>(width);
    p.BackBufferHeight = static_cast<uint32_t>(height);
    p.BackBufferFormat = d3d::kFormatA8R8G8B8;
    p.BackBufferCount = kBackBufferCount;
    p.SwapEffect = kSwapEffectDiscard;
    p.EnableAutoDepthStencil = 1;
    p.AutoDepthStencilFormat = d3d::kFormatD24S8;
    if (d3d::Direct3D_CreateDevice(kDeviceAdapter, kDeviceTypeHardware, nullptr,
                                   kDeviceBehaviorFlags, presentParameters, &device) < 0) {
        device = nullptr;
        return false;
    }
    renderDevice.SetDevice(device);
    renderDevice.SetRenderWidth(width);
    renderWidth = width;
    renderHeight = height;
    const Viewport viewport{0, 0, width, height, 0.0f, 1.0f, 0};
    renderDevice.SetViewportCached(viewport);
    renderDevice.SetViewport(viewport);
    d3d::XVideoMode mode;
    d3d::XGetVideoMode(&mode);
    standardDefinition = mode.fIsHiDef == 0;
    return true;
}

void Renderer::ReleaseDevice() {
    renderDevice.SetDevice(nullptr);
    if (device != nullptr) d3d::D3DDevice_Release(device);
    device = nullptr;
    deviceKind = 0;
    GameDeleteObject(presentParameters);
    presentParameters = nullptr;
}

void Renderer::Shutdown() {
    renderDevice.ReleaseBuiltInShaders();
    renderDevice.ReleaseBoundResources();
    // Users before what they hold: the draw passes and queues first, the
    // tables they hold resources in last.
    DeleteMember(screenEffect);
    DeleteMember(screenDrawer);
    DeleteMember(renderQueue);
    DeleteMember(effectLibrary);
    DeleteMember(lineBatch);
    DeleteMember(drawList);
    DeleteMember(textFieldManager);
    DeleteMember(imageManager);
    DeleteMember(spriteLibrary);
    DeleteMember(animationDataManager);
    DeleteMember(effectLibraryB);
    DeleteMember(fontManager);
    DeleteMember(vertexShaderLibrary);
    DeleteMember(pixelShaderLibrary);
    DeleteMember(textureManager);
    DeleteMember(auxResourceLibrary);
    DeleteMember(spriteBlockPool);
    DeleteMember(handlePool);
    renderDevice.SetLibraries(DeviceLibraries{});
    ReleaseDevice();
    ready = false;
}

HandleTable* Renderer::textureTable() const { return textureManager; }

void Renderer::Update() {
    ++frameNumber;
    renderDevice.CountUpdate();
    if (textureManager != nullptr) textureManager->ReleaseRenderTargets();
    if (effectLibraryB != nullptr) effectLibraryB->FrameUpdate();
    if (spriteLibrary != nullptr) spriteLibrary->BeginFrameAll();
    if (imageManager != nullptr) imageManager->BeginFrameAll();
    if (textFieldManager != nullptr) textFieldManager->BeginFrameAll();
}

void Renderer::AdvanceTime(float seconds) {
    elapsedTime += seconds;
    if (screenEffect != nullptr) screenEffect->Advance(seconds);
    if (effectLibraryB != nullptr) effectLibraryB->Update(seconds);
    // The rate of the window that just closed; the closing call counts in the next one.
    if (rateWindowTime > kRateWindowSeconds) {
        callRate = static_cast<float>(rateWindowCalls) / rateWindowTime;
        rateWindowCalls = 0;
        rateWindowTime = 0.0f;
    }
    rateWindowTime += seconds;
    ++rateWindowCalls;
}

}  // namespace game
