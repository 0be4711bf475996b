#include "game/render/device/device_maps.h"

#include <array>
#include <bit>

#include "game/render/device/device_constants.h"
#include "platform/d3d/d3d_constants.h"

namespace game {
namespace {

constexpr std::array<int32_t, 8> kSrcBlend{
    d3d::kBlendZero,     d3d::kBlendOne,         d3d::kBlendDestColor, d3d::kBlendInvDestColor,
    d3d::kBlendSrcAlpha, d3d::kBlendInvSrcAlpha, d3d::kBlendDestAlpha, d3d::kBlendInvDestAlpha};
constexpr std::array<int32_t, 8> kDestBlend{
    d3d::kBlendZero,     d3d::kBlendOne,         d3d::kBlendSrcColor,  d3d::kBlendInvSrcColor,
    d3d::kBlendSrcAlpha, d3d::kBlendInvSrcAlpha, d3d::kBlendDestAlpha, d3d::kBlendInvDestAlpha};

// Vertices of one primitive of a list kind; 0 for strips, fans and the rest.
uint32_t VerticesPerListPrimitive(int32_t kind) {
    switch (kind) {
        case kPrimitiveTriangleList:
            return 3;
        case kPrimitiveLineList:
            return 2;
        case kPrimitivePointList:
            return 1;
        default:
            return 0;
    }
}

bool IsStripOrFan(int32_t kind) {
    return kind == kPrimitiveTriangleStrip || kind == kPrimitiveTriangleFan ||
           kind == kPrimitiveLineStrip;
}

}  // namespace

int32_t ToDevicePrimitiveType(int32_t kind) {
    switch (kind) {
        case kPrimitiveTriangleStrip:
            return d3d::kPrimitiveTriangleStrip;
        case kPrimitiveTriangleFan:
            return d3d::kPrimitiveTriangleFan;
        case kPrimitiveLineList:
            return d3d::kPrimitiveLineList;
        case kPrimitiveLineStrip:
            return d3d::kPrimitiveLineStrip;
        case kPrimitivePointList:
            return d3d::kPrimitivePointList;
        default:
            return d3d::kPrimitiveTriangleList;
    }
}

int32_t ToDeviceSrcBlend(uint32_t factor) {
    return factor <= kMaxGameCode ? kSrcBlend[factor] : static_cast<int32_t>(d3d::kBlendZero);
}

int32_t ToDeviceDestBlend(uint32_t factor) {
    return factor <= kMaxGameCode ? kDestBlend[factor] : static_cast<int32_t>(d3d::kBlendZero);
}

int32_t ToDeviceCompareFunc(uint32_t compare) {
    return static_cast<int32_t>(compare <= kMaxGameCode ? compare : d3d::kCmpLessEqual);
}

uint32_t ToDeviceCullMode(int32_t mode) {
    if (mode == kCullModeNone) return d3d::kCullNone;
    if (mode == kCullModeFirstWinding) return d3d::kCullClockwise;
    return d3d::kCullCounterClockwise;
}

uint32_t VertexFormatToFvf(uint32_t bits) {
    uint32_t fvf = 0;
    if (bits & kVertexPosition) fvf |= d3d::kFvfPosition;
    if (bits & kVertexNormal) fvf |= d3d::kFvfNormal;
    if (bits & kVertexColour) fvf |= d3d::kFvfDiffuse;
    const auto sets = static_cast<uint32_t>(std::popcount(bits & kVertexTexCoordBits));
    return fvf | (sets << d3d::kFvfTexCountShift);
}

uint32_t GetVertexSize(uint32_t bits) {
    uint32_t size = 0;
    if (bits & kVertexPosition) size += kPositionBytes;
    if (bits & kVertexNormal) size += kNormalBytes;
    if (bits & kVertexColour) size += kColourBytes;
    return size + kTexCoordBytes * static_cast<uint32_t>(std::popcount(bits & kVertexTexCoordBits));
}

uint32_t DeviceVertexCount(int32_t kind, uint32_t count) {
    const auto type = static_cast<std::size_t>(ToDevicePrimitiveType(kind));
    const PrimitiveVertexRule rule = kPrimitiveVertexTable[type];
    uint32_t primitives = 0;
    if (const uint32_t per = VerticesPerListPrimitive(kind); per != 0) {
        primitives = count / per;  // leftover vertices are dropped
    } else if (IsStripOrFan(kind)) {
        // Counted from the vertices: the per-primitive division has no divisor here.
        primitives = count > rule.addend ? count - rule.addend : 0;
    }
    return primitives == 0 ? 0 : rule.multiplier * primitives + rule.addend;
}

uint32_t ToDeviceFilter(uint32_t code) {
    return (code % 2 == 1 || code > kFirstMipFilterCode) ? d3d::kFilterLinear : d3d::kFilterPoint;
}

uint32_t ToDeviceMipFilter(uint32_t code) {
    return code < kFirstMipFilterCode ? d3d::kMipFilterPoint : d3d::kMipFilterLinear;
}

uint32_t ToDeviceAddressMode(uint32_t code) {
    switch (code) {
        case 0:
            return d3d::kAddressClamp;
        case 2:
            return d3d::kAddressMirror;
        default:
            return d3d::kAddressWrap;
    }
}

}  // namespace game
