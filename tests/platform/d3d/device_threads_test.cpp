// Loader threads make, fill, decode and release textures and shaders while the
// test's thread, which holds the guest context, draws with them and presents.
// GL work must stay on that thread: a loader's release only hands the GL
// object over, and the presenting thread deletes it.
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "device_fixture.h"
#include "platform/d3d/gl_renderer.h"
#include "platform/d3d/gpu_ranges.h"
#include "platform/d3d/shader.h"
#include "platform/d3dx/buffer.h"
#include "platform/d3dx/image_file.h"
#include "platform/d3dx/shader_compiler.h"
#include "tests/platform/d3dx/image_writers.h"

namespace d3d::testing {
namespace {

constexpr uint32_t kLoaders = 4;
constexpr uint32_t kTexturesPerLoader = 12;
constexpr uint32_t kTextureSide = 4;
constexpr uint32_t kShaderEvery = 4;  // a loader compiles a shader pair every this many textures

constexpr char kPixelSource[] = R"(
float4 Tint : register(c0);
float4 main(float4 color : COLOR0) : COLOR0 { return color * Tint; }
)";
constexpr char kVertexSource[] = R"(
float4x4 Transform : register(c0);
float4 main(float4 position : POSITION, out float4 color : COLOR0) : POSITION {
    color = float4(1.0, 1.0, 1.0, 1.0);
    return mul(position, Transform);
}
)";

// An opaque colour of its own for every texture the loaders make.
uint32_t ColorOf(uint32_t id) {
    return 0xFF000000u | ((id * 53u + 40u) & 0xFFu) << 16 | ((id * 97u + 10u) & 0xFFu) << 8 |
           ((id * 29u + 200u) & 0xFFu);
}

D3DShader* CompileOnLoader(const char* source, const char* profile) {
    d3dx::D3DXBuffer* code = nullptr;
    d3dx::D3DXBuffer* errors = nullptr;
    d3dx::D3DXCompileShader(source, static_cast<uint32_t>(std::strlen(source)), nullptr, nullptr,
                            "main", profile, 0, &code, &errors, nullptr);
    if (errors) errors->Release();
    if (!code) return nullptr;
    D3DShader* shader = profile[0] == 'v' ? CreateGpuShaderB(code->GetBufferPointer())
                                          : CreateGpuShaderA(code->GetBufferPointer());
    code->Release();
    return shader;
}

// A texture filled with `argb`, made as a loader would: by hand through the
// texel pointer and an invalidation, or decoded from a PNG file in memory.
D3DTexture* MakeTexture(D3DDevice* device, uint32_t argb, bool decode) {
    D3DTexture* texture = nullptr;
    if (decode) {
        std::vector<uint8_t> rgb;
        for (uint32_t i = 0; i < kTextureSide * kTextureSide; ++i) {
            rgb.insert(rgb.end(), {static_cast<uint8_t>(argb >> 16),
                                   static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)});
        }
        const std::vector<uint8_t> png =
            d3dx::testing_support::WritePng(kTextureSide, kTextureSide, false, rgb);
        d3dx::D3DXCreateTextureFromFileInMemoryEx(
            device, png.data(), static_cast<uint32_t>(png.size()), 0, 0, 1, 0, kFormatA8R8G8B8, 0,
            0, 0, 0, nullptr, nullptr, &texture);
        return texture;
    }
    if (D3DDevice_CreateTexture(device, kTextureSide, kTextureSide, 1, 0, kFormatA8R8G8B8, 0,
                                &texture) != kOk) {
        return nullptr;
    }
    std::vector<uint32_t> texels(kTextureSide * kTextureSide, argb);
    std::memcpy(texture->texels, texels.data(), texels.size() * sizeof(uint32_t));
    D3DDevice_InvalidateGpuRange(device, texture->texels,
                                 static_cast<uint32_t>(texels.size() * sizeof(uint32_t)), 0);
    return texture;
}

struct Made {
    D3DTexture* texture = nullptr;
    uint32_t argb = 0;
};

struct ShaderPair {
    D3DShader* vertex = nullptr;
    D3DShader* pixel = nullptr;
};

// Textures and shader pairs go from the loaders to the presenting thread
// through `ready` and `shaders`, and come back through `drawn` and
// `drawn_shaders` for the loaders to release.
struct Handoff {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<Made> ready;
    std::deque<D3DTexture*> drawn;
    std::deque<ShaderPair> shaders;
    std::deque<ShaderPair> drawn_shaders;
    uint32_t loaders_left = kLoaders;
    uint32_t failures = 0;
};

void ReleaseDrawn(Handoff& handoff) {
    std::deque<D3DTexture*> drawn;
    std::deque<ShaderPair> shaders;
    {
        std::lock_guard lock(handoff.mutex);
        drawn.swap(handoff.drawn);
        shaders.swap(handoff.drawn_shaders);
    }
    for (D3DTexture* texture : drawn) D3DResource_Release(texture);
    for (const ShaderPair& pair : shaders) {
        D3DResource_Release(pair.vertex);
        D3DResource_Release(pair.pixel);
    }
}

void RunLoader(D3DDevice* device, uint32_t loader, Handoff& handoff) {
    for (uint32_t n = 0; n < kTexturesPerLoader; ++n) {
        const uint32_t id = loader * kTexturesPerLoader + n;
        const Made made{MakeTexture(device, ColorOf(id), n % 2 == 1), ColorOf(id)};
        if (n % kShaderEvery == 0) {
            const ShaderPair pair{CompileOnLoader(kVertexSource, "vs_3_0"),
                                  CompileOnLoader(kPixelSource, "ps_3_0")};
            std::lock_guard lock(handoff.mutex);
            if (pair.vertex && pair.pixel) {
                handoff.shaders.push_back(pair);
            } else {
                ++handoff.failures;
                if (pair.vertex) D3DResource_Release(pair.vertex);
                if (pair.pixel) D3DResource_Release(pair.pixel);
            }
        }
        {
            std::lock_guard lock(handoff.mutex);
            if (made.texture) {
                handoff.ready.push_back(made);
            } else {
                ++handoff.failures;
            }
        }
        handoff.changed.notify_all();
        ReleaseDrawn(handoff);
    }
    {
        std::lock_guard lock(handoff.mutex);
        --handoff.loaders_left;
    }
    handoff.changed.notify_all();
}

class DeviceThreadsTest : public DeviceTest {
protected:
    // Draws with a loader's shader pair, hands it back while still bound and
    // expects the tint it was given.
    void DrawWithShaders(const ShaderPair& pair, Handoff& handoff, uint32_t index) {
        constexpr float kGreen[4] = {0.0f, 1.0f, 0.0f, 1.0f};
        D3DDevice_SetVertexShader(device_, pair.vertex);
        D3DDevice_SetPixelShader(device_, pair.pixel);
        D3DDevice_SetShaderConstantsF(device_, kVertexConstantRegisters, kGreen, 1, 0);
        ClearTo(0xFF000000);
        DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
        {
            std::lock_guard lock(handoff.mutex);
            handoff.drawn_shaders.push_back(pair);
        }
        const auto got = PresentAndRead().At(kSide / 2, kSide / 2);
        EXPECT_EQ(got[0], 0) << "shader pair " << index;
        EXPECT_EQ(got[1], 255) << "shader pair " << index;
        D3DDevice_SetVertexShader(device_, nullptr);
        D3DDevice_SetPixelShader(device_, nullptr);
    }
};

TEST_F(DeviceThreadsTest, LoadersMakeAndReleaseWhileTheDeviceDrawsAndPresents) {
    Handoff handoff;
    std::vector<std::thread> loaders;
    for (uint32_t i = 0; i < kLoaders; ++i) {
        loaders.emplace_back(RunLoader, device_, i, std::ref(handoff));
    }
    uint32_t drawn = 0;
    uint32_t shader_pairs = 0;
    for (;;) {
        Made made;
        ShaderPair pair;
        {
            std::unique_lock lock(handoff.mutex);
            handoff.changed.wait(
                lock, [&] { return !handoff.ready.empty() || handoff.loaders_left == 0; });
            if (handoff.ready.empty()) break;
            made = handoff.ready.front();
            handoff.ready.pop_front();
            if (!handoff.shaders.empty()) {
                pair = handoff.shaders.front();
                handoff.shaders.pop_front();
            }
        }
        if (pair.vertex) DrawWithShaders(pair, handoff, shader_pairs++);
        D3DDevice_SetTexture(device_, 0, made.texture);
        ClearTo(0xFF000000);
        DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
        {
            // Handed back while still bound: a loader may drop its reference
            // while this thread presents with the texture.
            std::lock_guard lock(handoff.mutex);
            handoff.drawn.push_back(made.texture);
        }
        const Picture picture = PresentAndRead();
        const auto got = picture.At(kSide / 2, kSide / 2);
        EXPECT_EQ(got[0], (made.argb >> 16) & 0xFF) << "texture " << drawn;
        EXPECT_EQ(got[1], (made.argb >> 8) & 0xFF) << "texture " << drawn;
        EXPECT_EQ(got[2], made.argb & 0xFF) << "texture " << drawn;
        D3DDevice_SetTexture(device_, 0, nullptr);
        ++drawn;
    }
    for (std::thread& loader : loaders) loader.join();
    ReleaseDrawn(handoff);
    D3DDevice_Present(device_);
    EXPECT_EQ(handoff.failures, 0u);
    EXPECT_EQ(drawn, kLoaders * kTexturesPerLoader);
    EXPECT_GT(shader_pairs, 0u);
    EXPECT_EQ(shader_pairs + handoff.shaders.size(), kLoaders * kTexturesPerLoader / kShaderEvery);
    for (const ShaderPair& left : handoff.shaders) {
        D3DResource_Release(left.vertex);
        D3DResource_Release(left.pixel);
    }
}

// How a loader gives a texture back: the library's texture by its last
// release, the game's own header by waiting until the device no longer reads
// it (the game frees the header right after).
struct GiveBackCase {
    const char* name;
    bool game_header;
};

class DeferredDeletionTest : public DeviceTest,
                             public ::testing::WithParamInterface<GiveBackCase> {};

TEST_P(DeferredDeletionTest, LoaderGiveBackDeletesOnThePresentingThread) {
    // The guest output makes its frame textures on the first presents; make
    // them now so no later present takes the deleted name again.
    for (int i = 0; i < 4; ++i) D3DDevice_Present(device_);

    constexpr uint32_t kRed = 0xFFFF0000;
    std::vector<uint32_t> game_texels(kTextureSide * kTextureSide, kRed);
    D3DTexture game_header;
    D3DTexture* texture = nullptr;
    if (GetParam().game_header) {
        XGSetTextureHeader(kTextureSide, kTextureSide, 1, 0, kFormatA8R8G8B8, 0, 0, 0, 0,
                           &game_header, nullptr, nullptr);
        XGOffsetResourceAddress(&game_header, game_texels.data());
        texture = &game_header;
    } else {
        texture = MakeTexture(device_, kRed, false);
        ASSERT_NE(texture, nullptr);
    }
    D3DDevice_SetTexture(device_, 0, texture);
    ClearTo(0xFF000000);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    EXPECT_EQ(PresentAndRead().At(kSide / 2, kSide / 2)[0], 255);
    const GLuint name = device_->renderer->textures().Prepare(texture);
    ASSERT_TRUE(glIsTexture(name));

    if (!GetParam().game_header) {
        // The loader drops the game's reference while the texture is bound:
        // the device's reference keeps it, and it still draws.
        std::thread([texture] { D3DResource_Release(texture); }).join();
        ClearTo(0xFF000000);
        DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
        EXPECT_EQ(PresentAndRead().At(kSide / 2, kSide / 2)[0], 255);
        ASSERT_TRUE(glIsTexture(name));
        // Unbound, the texture is gone with its last reference, on this
        // thread; its GL texture waits for the present.
        D3DDevice_SetTexture(device_, 0, nullptr);
    } else {
        D3DDevice_SetTexture(device_, 0, nullptr);
        std::thread([texture] { D3DResource_BlockUntilNotBusy(texture); }).join();
    }
    EXPECT_TRUE(glIsTexture(name)) << "deleted before the present";
    D3DDevice_Present(device_);
    EXPECT_FALSE(glIsTexture(name)) << "not deleted by the present";
}

TEST_F(DeviceThreadsTest, LastReleaseOnALoaderDefersTheGLDeletion) {
    for (int i = 0; i < 4; ++i) D3DDevice_Present(device_);
    D3DTexture* texture = MakeTexture(device_, 0xFF00FF00, false);
    ASSERT_NE(texture, nullptr);
    D3DDevice_SetTexture(device_, 0, texture);
    ClearTo(0xFF000000);
    DrawQuad(-1.0f, 1.0f, 1.0f, -1.0f);
    EXPECT_EQ(PresentAndRead().At(kSide / 2, kSide / 2)[1], 255);
    const GLuint name = device_->renderer->textures().Prepare(texture);
    D3DDevice_SetTexture(device_, 0, nullptr);
    // The loader has no GL context: its release only lists the texture.
    std::thread([texture] { EXPECT_EQ(D3DResource_Release(texture), 0u); }).join();
    EXPECT_TRUE(glIsTexture(name));
    D3DDevice_Present(device_);
    EXPECT_FALSE(glIsTexture(name));
}

INSTANTIATE_TEST_SUITE_P(Threads, DeferredDeletionTest,
                         ::testing::Values(GiveBackCase{"LibraryTexture", false},
                                           GiveBackCase{"GameHeader", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace d3d::testing
