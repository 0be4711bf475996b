// Screen effect: the full-screen quad given in pixels, carried to clip space
// by the uploaded transform, with the frame copy's coordinates in the first
// pair and the overlay's in the second.
float4x4 WorldViewProj : register(c0);
struct VS_OUT { float4 pos : POSITION; float4 color : COLOR0; float2 scene : TEXCOORD0; float2 overlay : TEXCOORD1; };
VS_OUT main(float4 pos : POSITION, float4 color : COLOR0, float2 scene : TEXCOORD0,
            float2 overlay : TEXCOORD1) {
    VS_OUT o;
    o.pos = mul(pos, WorldViewProj);
    o.color = color;
    o.scene = scene;
    o.overlay = overlay;
    return o;
}
