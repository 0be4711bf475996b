#include "game/render/device/device_maps.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/d3d/d3d_constants.h"

namespace game {
namespace {

TEST(DeviceMapsTest, PrimitiveBlendAndCompare) {
    EXPECT_EQ(ToDevicePrimitiveType(0x90), 4);
    EXPECT_EQ(ToDevicePrimitiveType(0x98), 6);
    EXPECT_EQ(ToDevicePrimitiveType(0xA0), 5);
    EXPECT_EQ(ToDevicePrimitiveType(0xA8), 2);
    EXPECT_EQ(ToDevicePrimitiveType(0xB0), 3);
    EXPECT_EQ(ToDevicePrimitiveType(0xB8), 1);
    EXPECT_EQ(ToDevicePrimitiveType(128), 4);
    EXPECT_EQ(ToDevicePrimitiveType(-1), 4);

    EXPECT_EQ(ToDeviceSrcBlend(2), 8);
    EXPECT_EQ(ToDeviceDestBlend(2), 4);
    EXPECT_EQ(ToDeviceSrcBlend(3), 9);
    EXPECT_EQ(ToDeviceDestBlend(3), 5);
    EXPECT_EQ(ToDeviceSrcBlend(7), 11);
    EXPECT_EQ(ToDeviceDestBlend(6), 10);
    for (uint32_t bad : {8u, UINT32_MAX}) {
        EXPECT_EQ(ToDeviceSrcBlend(bad), 0);
        EXPECT_EQ(ToDeviceDestBlend(bad), 0);
    }
    EXPECT_EQ(ToDeviceCompareFunc(7), 7);
    EXPECT_EQ(ToDeviceCompareFunc(8), 3);
    EXPECT_EQ(ToDeviceCompareFunc(9), 3);
    EXPECT_EQ(ToDeviceCullMode(0), 0u);
    EXPECT_EQ(ToDeviceCullMode(1), 2u);
    EXPECT_EQ(ToDeviceCullMode(2), 6u);
    EXPECT_EQ(ToDeviceCullMode(7), 6u);
}

TEST(DeviceMapsTest, VertexFormats) {
    EXPECT_EQ(VertexFormatToFvf(0x1A), 0x142u);
    EXPECT_EQ(VertexFormatToFvf(0xF2), 0x402u);
    EXPECT_EQ(VertexFormatToFvf(0x01), 0u);
    EXPECT_EQ(VertexFormatToFvf(0x04), 0x010u);
    EXPECT_EQ(GetVertexSize(0x2 | 0x8 | 0x10), 24u);
    EXPECT_EQ(GetVertexSize(0xFE), 60u);
    EXPECT_EQ(GetVertexSize(0), 0u);
}

struct CountCase {
    int32_t kind;
    uint32_t vertices;
    uint32_t drawn;
};

TEST(DeviceMapsTest, DeviceVertexCounts) {
    const CountCase cases[] = {
        {0x90, 6, 6},
        {0x90, 7, 6},
        {0x90, 2, 0},
        {0xA8, 2, 2},
        {0xA8, 3, 2},
        {0xB8, 5, 5},
        // Strips and fans are counted from their vertices.
        {0x98, 4, 4},
        {0x98, 2, 0},
        {0xA0, 5, 5},
        {0xB0, 3, 3},
        {0xB0, 1, 0},
        // Kinds without a device primitive of their own are refused.
        {0x80, 8, 0},
        {0, 3, 0},
    };
    for (const CountCase& c : cases) {
        EXPECT_EQ(DeviceVertexCount(c.kind, c.vertices), c.drawn)
            << "kind " << c.kind << " with " << c.vertices << " vertices";
    }
}

TEST(DeviceMapsTest, SamplerCodes) {
    const uint32_t filters[] = {0, 1, 0, 1, 0, 1, 1};
    const uint32_t mips[] = {0, 0, 0, 0, 1, 1, 1};
    for (uint32_t code = 0; code < 7; ++code) {
        EXPECT_EQ(ToDeviceFilter(code), filters[code]) << code;
        EXPECT_EQ(ToDeviceMipFilter(code), mips[code]) << code;
    }
    EXPECT_EQ(ToDeviceAddressMode(0), d3d::kAddressClamp);
    EXPECT_EQ(ToDeviceAddressMode(1), d3d::kAddressWrap);
    EXPECT_EQ(ToDeviceAddressMode(2), d3d::kAddressMirror);
    EXPECT_EQ(ToDeviceAddressMode(9), d3d::kAddressWrap);
}

}  // namespace
}  // namespace game
