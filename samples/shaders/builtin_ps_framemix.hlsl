// P2: a texture blended over the frame copy on stage 1 by its alpha.
sampler2D Diffuse : register(s0);
sampler2D FrameCopy : register(s1);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0, float2 screen : TEXCOORD1) : COLOR0 {
    float4 texel = tex2D(Diffuse, uv) * color;
    float3 frame = tex2D(FrameCopy, screen).rgb;
    return float4(lerp(frame, texel.rgb, texel.a), color.a);
}
