// Constants of the shared 2-D tests, the CRC-32 table and the name list.
#pragma once

#include <array>
#include <cstdint>

namespace game {

// Tolerance of the 2-D point tests (world units).
inline constexpr float kGeometryEpsilon = 0.0001f;

// FractalNoise1D: the starting persistence, octave count and input frequency,
// and the frequency step between octaves.
inline constexpr float kNoisePersistence = 0.25f;
inline constexpr int32_t kNoiseOctaves = 4;
inline constexpr float kNoiseFrequency = 1.0f;
inline constexpr float kNoiseOctaveStep = 2.0f;
// SmoothedNoise: hash to [-1, 1] and the weights of a sample and its two
// neighbours (the neighbour weight is the starting persistence).
inline constexpr float kNoiseHashScale = 1.0f / 1073741824.0f;
inline constexpr float kNoiseCentreWeight = 0.5f;
inline constexpr float kNoiseNeighbourWeight = kNoisePersistence;

// The reflected CRC-32 polynomial and its byte table, built at compile time.
inline constexpr uint32_t kCrc32Polynomial = 0xEDB88320;
inline constexpr uint32_t kCrc32TableSize = 256;
inline constexpr std::array<uint32_t, kCrc32TableSize> kCrc32Table = [] {
    std::array<uint32_t, kCrc32TableSize> table{};
    for (uint32_t i = 0; i < kCrc32TableSize; ++i) {
        uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            value = (value & 1u) != 0 ? (value >> 1) ^ kCrc32Polynomial : value >> 1;
        }
        table[i] = value;
    }
    return table;
}();

// The text alignment names of the level's labels, by alignment index.
inline constexpr uint32_t kNameList4Size = 4;
inline constexpr std::array<const char*, kNameList4Size> kNameList4 = {"left", "center", "right",
                                                                       "justify"};

}  // namespace game
