// V2: the colour shaded by the normal.
float4x4 WorldViewProj : register(c0);
struct VS_OUT { float4 pos : POSITION; float4 color : COLOR0; float2 uv : TEXCOORD0; float2 screen : TEXCOORD1; };
float2 ScreenOf(float4 p) {
    float w = abs(p.w) < 0.000001 ? 0.000001 : p.w;
    return float2(p.x / w * 0.5 + 0.5, 0.5 - p.y / w * 0.5);
}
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
