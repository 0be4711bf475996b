// A vertex shader in the game's style (matrices in constant registers and
// DirectX 9 semantics), for the compiler's tests and the device drawing with it.
#pragma once

namespace test_support {

inline constexpr char kGameStyleVertexShader[] = R"(
float4x4 WorldViewProj : register(c0);
float4 Tint : register(c4);
struct VS_IN { float4 pos : POSITION; float4 color : COLOR0; float2 uv : TEXCOORD0; };
struct VS_OUT { float4 pos : POSITION; float4 color : COLOR0; float2 uv : TEXCOORD0; };
VS_OUT main(VS_IN i) {
    VS_OUT o;
    o.pos = mul(i.pos, WorldViewProj);
    o.color = i.color * Tint;
    o.uv = i.uv;
    return o;
}
)";

}  // namespace test_support
