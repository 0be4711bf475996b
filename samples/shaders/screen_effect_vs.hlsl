// Screen effect: a full-screen quad given in clip space.
struct VS_OUT { float4 pos : POSITION; float4 color : COLOR0; float2 uv : TEXCOORD0; };
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 uv : TEXCOORD0) {
    VS_OUT o;
    o.pos = float4(pos.xy, 0.0, 1.0);
    o.color = color;
    o.uv = uv;
    return o;
}
