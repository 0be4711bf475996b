// Screen effect: the frame copy on stage 0 with the overlay on stage 1 laid
// over it by the overlay's alpha, times the vertex colour.
sampler2D FrameCopy : register(s0);
sampler2D Overlay : register(s1);
float4 main(float4 color : COLOR0, float2 scene : TEXCOORD0, float2 overlay : TEXCOORD1) : COLOR0 {
    float3 frame = tex2D(FrameCopy, scene).rgb;
    float4 haze = tex2D(Overlay, overlay);
    return float4(lerp(frame, haze.rgb, haze.a), 1.0) * color;
}
