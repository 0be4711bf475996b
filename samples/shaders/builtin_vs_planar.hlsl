// V3: planar texture coordinates from the position.
float4x4 WorldViewProj : register(c0);
struct VS_OUT { float4 pos : POSITION; float4 color : COLOR0; float2 uv : TEXCOORD0; float2 screen : TEXCOORD1; };
float2 ScreenOf(float4 p) {
    float w = abs(p.w) < 0.000001 ? 0.000001 : p.w;
    return float2(p.x / w * 0.5 + 0.5, 0.5 - p.y / w * 0.5);
}
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.uv = pos.xy;
    o.screen = pos.xy;
    return o;
}
