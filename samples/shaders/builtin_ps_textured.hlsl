// P0: the texture on stage 0 times the vertex colour.
sampler2D Diffuse : register(s0);
float4 main(float4 color : COLOR0, float2 uv : TEXCOORD0) : COLOR0 {
    return tex2D(Diffuse, uv) * color;
}
