// Total maps from the game's numbering at the device boundary (primitive
// kinds, blend factors, compare functions, vertex-format bits, sampler codes)
// to the device's values. Values outside the game's tables fall to a default.
#pragma once

#include <cstdint>

namespace game {

int32_t ToDevicePrimitiveType(int32_t kind);
int32_t ToDeviceSrcBlend(uint32_t factor);
int32_t ToDeviceDestBlend(uint32_t factor);
int32_t ToDeviceCompareFunc(uint32_t compare);
// 0 no culling, 1 clockwise faces culled, anything else counter-clockwise.
uint32_t ToDeviceCullMode(int32_t mode);

// Fixed-function code of the game's vertex-format bits.
uint32_t VertexFormatToFvf(uint32_t bits);
// Bytes of one vertex of the game's vertex-format bits.
uint32_t GetVertexSize(uint32_t bits);

// Vertices the device draws for `count` vertices of the game's primitive
// kind: whole primitives of a list, the vertices that make at least one
// primitive of a strip or fan. 0 when nothing is drawn: too few vertices, or
// a kind the device layer does not draw.
uint32_t DeviceVertexCount(int32_t kind, uint32_t count);

// Sampler codes: filters (0, 2, 4 point; 1, 3, 5 and above linear), the mip
// part of a minification code (below 4 point) and address codes (0 clamp,
// 1 wrap, 2 mirror, others wrap).
uint32_t ToDeviceFilter(uint32_t code);
uint32_t ToDeviceMipFilter(uint32_t code);
uint32_t ToDeviceAddressMode(uint32_t code);

}  // namespace game
