// Screen effect: the frame copy on stage 0 desaturated towards grey by
// c0.x and darkened towards the edges by c0.y.
float4 Amounts : register(c0);
sampler2D FrameCopy : register(s0);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    float3 frame = tex2D(FrameCopy, uv).rgb;
    float grey = dot(frame, float3(0.299, 0.587, 0.114));
    float3 mixed = lerp(frame, float3(grey, grey, grey), saturate(Amounts.x));
    float2 centre = uv - 0.5;
    float edge = 1.0 - saturate(Amounts.y) * dot(centre, centre) * 2.0;
    return float4(mixed * edge, 1.0) * color;
}
