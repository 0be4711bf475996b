#include "game/render/device/built_in_shaders.h"

#include <array>

#include "game/render/device/device_constants.h"
#include "platform/d3d/d3d_constants.h"
#include "platform/d3d/shader.h"
#include "platform/d3dx/shader_compiler.h"

namespace game {
namespace {

constexpr char kPixelTextured[] = R"(
sampler2D Diffuse : register(s0);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    return tex2D(Diffuse, uv) * color;
}
)";

constexpr char kPixelFrameCopy[] = R"(
sampler2D FrameCopy : register(s0);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    return float4(tex2D(FrameCopy, uv).rgb * color.rgb, color.a);
}
)";

constexpr char kPixelFrameMix[] = R"(
sampler2D Diffuse : register(s0);
sampler2D FrameCopy : register(s1);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0, float2 screen : TEXCOORD1) : COLOR0 {
    float4 texel = tex2D(Diffuse, uv) * color;
    float3 frame = tex2D(FrameCopy, screen).rgb;
    return float4(lerp(frame, texel.rgb, texel.a), color.a);
}
)";

constexpr char kPixelRefract[] = R"(
sampler2D Distortion : register(s0);
sampler2D FrameCopy : register(s2);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0, float2 screen : TEXCOORD1) : COLOR0 {
    float2 offset = (tex2D(Distortion, uv).rg - 0.5) * 0.05;
    return tex2D(FrameCopy, screen + offset) * color;
}
)";

// Every vertex shader shares the transform and the output block.
#define KIV_VS_COMMON                                                                              \
    "float4x4 WorldViewProj : register(c0);\n"                                                     \
    "struct VS_OUT { float4 pos : POSITION; float4 color : COLOR0; float2 uv : TEXCOORD0; float2 " \
    "screen : TEXCOORD1; };\n"                                                                     \
    "float2 ScreenOf(float4 p) {\n"                                                                \
    "    float w = abs(p.w) < 0.000001 ? 0.000001 : p.w;\n"                                        \
    "    return float2(p.x / w * 0.5 + 0.5, 0.5 - p.y / w * 0.5);\n"                               \
    "}\n"

constexpr char kVertexPlain[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.uv = uv;
    o.screen = uv;
    return o;
}
)";

constexpr char kVertexSecondUv[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 uv0 : TEXCOORD0,
            float2 uv1 : TEXCOORD1) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.uv = uv1;
    o.screen = uv0;
    return o;
}
)";

constexpr char kVertexLit[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float3 normal : NORMAL0, float4 color : COLOR0,
            float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    float facing = 0.5 + 0.5 * saturate(normal.z);
    o.color = float4(color.rgb * facing, color.a);
    o.uv = uv;
    o.screen = uv;
    return o;
}
)";

constexpr char kVertexPlanar[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.uv = pos.xy;
    o.screen = pos.xy;
    return o;
}
)";

constexpr char kVertexScreen[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = float4(pos.xyz, 1.0);
    o.color = color;
    o.uv = uv;
    o.screen = uv;
    return o;
}
)";

constexpr char kVertexFrameMix[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.uv = uv;
    o.screen = ScreenOf(o.pos);
    return o;
}
)";

constexpr char kVertexFrameMixUv[] = KIV_VS_COMMON R"(
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 uv0 : TEXCOORD0,
            float2 uv1 : TEXCOORD1) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.uv = uv0;
    o.screen = uv1;
    return o;
}
)";

#undef KIV_VS_COMMON

// In the order of kBuiltInShaderNames; V6 shares V5's program.
constexpr std::array<const char*, kBuiltInShaders> kSources{
    {kPixelTextured, kPixelFrameCopy, kPixelFrameMix, kPixelRefract, kVertexPlain, kVertexSecondUv,
     kVertexLit, kVertexPlanar, kVertexScreen, kVertexFrameMix, kVertexFrameMix,
     kVertexFrameMixUv}};

int32_t IndexOf(std::string_view name) {
    for (size_t i = 0; i < kBuiltInShaderNames.size(); ++i) {
        if (name == kBuiltInShaderNames[i]) return static_cast<int32_t>(i);
    }
    return kNoId;
}

}  // namespace

std::string_view BuiltInShaderSource(std::string_view name) {
    const int32_t index = IndexOf(name);
    return index == kNoId ? std::string_view{} : kSources[static_cast<size_t>(index)];
}

bool IsBuiltInPixelShader(std::string_view name) {
    const int32_t index = IndexOf(name);
    return index != kNoId && index < kBuiltInPixelShaders;
}

d3d::D3DShader* CompileBuiltInShader(std::string_view name, std::string* errors) {
    const std::string_view source = BuiltInShaderSource(name);
    if (source.empty()) return nullptr;
    const bool pixel = IsBuiltInPixelShader(name);
    d3dx::D3DXBuffer* code = nullptr;
    d3dx::D3DXBuffer* messages = nullptr;
    const int32_t result = d3dx::D3DXCompileShader(
        source.data(), static_cast<uint32_t>(source.size()), nullptr, nullptr, kBuiltInShaderEntry,
        pixel ? kBuiltInPixelProfile : kBuiltInVertexProfile, 0, &code, &messages, nullptr);
    if (messages) {
        if (errors) *errors = static_cast<const char*>(messages->GetBufferPointer());
        messages->Release();
    }
    if (result != d3d::kOk || !code) return nullptr;
    d3d::D3DShader* shader = pixel ? d3d::CreateGpuShaderA(code->GetBufferPointer())
                                   : d3d::CreateGpuShaderB(code->GetBufferPointer());
    code->Release();
    return shader;
}

}  // namespace game
