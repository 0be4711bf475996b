// Builds frame-set resource files for the frame-data tests and fuzz seeds.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/engine/files/resource_constants.h"
#include "game/render/resources/resources_constants.h"
#include "tests/game/engine/files/blob_writer.h"

namespace game::testing {

inline void AppendBE32(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

struct FrameSpec {
    uint32_t width;
    uint32_t height;
    int32_t offset[2];
    std::string encoded;
    // Set to claim other bounds than the frame's own bytes.
    int64_t dataOffset = -1;
    int64_t dataSize = -1;
};

struct FrameSetSpec {
    float frameRate = 12.0f;
    uint32_t width = 2;
    uint32_t height = 1;
    uint32_t pixelFormat = 6;
    uint32_t extraWord = 0xABCD0123;
    std::vector<FrameSpec> frames;
    // Set to claim a frame count or pixel-area size the body does not hold.
    int64_t claimedCount = -1;
    int64_t claimedPixelBytes = -1;
};

inline std::string FrameSetBody(const FrameSetSpec& spec) {
    std::string body;
    uint32_t rate = 0;
    std::memcpy(&rate, &spec.frameRate, sizeof(rate));
    AppendBE32(body, rate);
    AppendBE32(body, spec.width);
    AppendBE32(body, spec.height);
    AppendBE32(body, spec.pixelFormat);
    AppendBE32(body, spec.extraWord);
    AppendBE32(body, spec.claimedCount >= 0 ? static_cast<uint32_t>(spec.claimedCount)
                                            : static_cast<uint32_t>(spec.frames.size()));
    std::string area;
    for (const FrameSpec& frame : spec.frames) {
        AppendBE32(body, frame.width);
        AppendBE32(body, frame.height);
        AppendBE32(body, static_cast<uint32_t>(frame.offset[0]));
        AppendBE32(body, static_cast<uint32_t>(frame.offset[1]));
        AppendBE32(body, frame.dataOffset >= 0 ? static_cast<uint32_t>(frame.dataOffset)
                                               : static_cast<uint32_t>(area.size()));
        AppendBE32(body, frame.dataSize >= 0 ? static_cast<uint32_t>(frame.dataSize)
                                             : static_cast<uint32_t>(frame.encoded.size()));
        area += frame.encoded;
    }
    AppendBE32(body, spec.claimedPixelBytes >= 0 ? static_cast<uint32_t>(spec.claimedPixelBytes)
                                                 : static_cast<uint32_t>(area.size()));
    return body + area;
}

inline std::string FrameSetFile(const std::string& body) {
    return BlobFile(kAnimationDataKind, body);
}

// Two ARGB texels, each encoding of the frame decoder: LZ, Huffman (8-bit
// symbols), run-length and 8-bit differences, all giving kTwoTexels.
inline const std::vector<uint8_t> kTwoTexels = {0x11, 0x22, 0x22, 0x11, 0x11, 0x11, 0x22, 0x22};
inline std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out.push_back(static_cast<char>(b));
    return out;
}
inline std::string LzTexels() {
    return Bytes({0x10, 8, 0, 0, 0x00, 0x11, 0x22, 0x22, 0x11, 0x11, 0x11, 0x22, 0x22});
}
inline std::string HuffmanTexels() {
    // Tree: one root whose two children are the leaves 0x11 (bit 0) and 0x22
    // (bit 1); the symbols 0 1 1 0 0 0 1 1 are the top bits of one word.
    return Bytes({0x28, 8, 0, 0, 1, 0xC0, 0x11, 0x22, 0, 0, 0, 0x63});
}
inline std::string RunLengthTexels() {
    return Bytes({0x30, 8, 0, 0, 0x02, 0x11, 0x22, 0x22, 0x80, 0x11, 0x01, 0x22, 0x22});
}
inline std::string DifferenceTexels() {
    return Bytes({0x80, 8, 0, 0, 0x11, 0x11, 0x00, 0xEF, 0x00, 0x00, 0x11, 0x00});
}

}  // namespace game::testing
