// Writes frame-set files, the game's encoded sprite frames: the 32-byte
// resource header with the frame-data type words, then the big-endian body
// (frame rate, frame size, pixel format, a further word, frame count, one
// 24-byte record per frame, the pixel area's size, the pixel area). Each
// frame's texels are encoded in one of the decoder's methods, named by the
// high four bits of the encoded data's first byte.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wobblecrest::tools {

inline constexpr uint32_t kFrameSetMagic = 0x43525352;
inline constexpr uint32_t kFrameSetTypeWordA = 0x52530007;  // the frame-data kind
inline constexpr uint32_t kFrameSetTypeWordB = 1;
inline constexpr uint32_t kFrameSetHeaderSize = 32;
inline constexpr uint32_t kFrameSetAlignment = 32;
inline constexpr uint32_t kFrameSetArgbFormat = 6;  // A8R8G8B8, 32 bits

enum class FrameEncoding : uint32_t {
    kLz = 1,
    kHuffman = 2,  // 8-bit symbols
    kRunLength = 3,
    kDifference = 8,  // 8-bit differences
};

struct FrameSetFrame {
    uint32_t width = 0;
    uint32_t height = 0;
    int32_t offset[2] = {0, 0};
    std::vector<uint8_t> texels;  // as the texture keeps them in memory
};

struct FrameSetSpec {
    float frameRate = 12.0f;
    uint32_t pixelFormat = kFrameSetArgbFormat;
    uint32_t extraWord = 0;
    FrameEncoding encoding = FrameEncoding::kLz;
    std::vector<FrameSetFrame> frames;
};

// The encoded data of one frame, header included. Empty with a message in
// error when the method cannot hold the bytes (a Huffman tree too wide for
// its 6-bit links, a difference stream of 16 MiB or more).
std::string EncodeFrame(FrameEncoding encoding, const std::vector<uint8_t>& bytes,
                        std::string& error);

// The whole file; the header's frame size is the largest frame's. Empty with
// a message in error when a frame does not encode or the sizes pass 32 bits.
std::string BuildFrameSet(const FrameSetSpec& spec, std::string& error);

// "lz", "huffman", "rle" or "diff".
bool ParseFrameEncoding(const std::string& text, FrameEncoding& encoding);

}  // namespace wobblecrest::tools
