// P3: the frame copy on stage 2 offset by a distortion texture.
sampler2D Distortion : register(s0);
sampler2D FrameCopy : register(s2);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0, float2 screen : TEXCOORD1) : COLOR0 {
    float2 offset = (tex2D(Distortion, uv).rg - 0.5) * 0.05;
    return tex2D(FrameCopy, screen + offset) * color;
}
