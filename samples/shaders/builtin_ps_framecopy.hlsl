// P1: the frame copy on stage 0 tinted by the vertex colour.
sampler2D FrameCopy : register(s0);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    return float4(tex2D(FrameCopy, uv).rgb * color.rgb, color.a);
}
