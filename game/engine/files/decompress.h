// Decoders of the small compression formats inside resource data. A 4-byte
// header announces the method (high nibble of byte 0), its parameter (low
// nibble) and the decoded size (bytes 1-3, little-endian; for LZ, Huffman and
// run-length a 0 there means a 32-bit size follows in bytes 4-7).
//
// Every decoder is given the source length and the destination capacity and
// stops with false before it would read past the source, write past the
// destination or copy from before the destination's start. The destination
// must hold RequiredCapacity(header) bytes; a smaller one is refused before
// anything is written.
#pragma once

#include <cstdint>

namespace game {

struct CompressionHeader {
    uint32_t method = 0;
    uint32_t parameter = 0;
    uint32_t decodedSize = 0;
    uint32_t dataOffset = 0;  // where the coded data starts in the source
};

// False when the source is too short for its header.
bool ReadCompressionHeader(const uint8_t* source, uint32_t source_size, CompressionHeader* header);
// Bytes a decoder writes: the decoded size, rounded up to whole output units
// (32-bit words for Huffman, 16-bit units for the 16-bit difference filter).
uint64_t RequiredCapacity(const CompressionHeader& header);

// Dispatches on the method; any other method leaves the destination untouched
// and gives false.
bool DecompressData(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                    uint32_t capacity);
bool DecodeLz(const uint8_t* source, uint32_t source_size, uint8_t* destination, uint32_t capacity);
bool DecodeHuffman(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                   uint32_t capacity);
bool DecodeRunLength(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                     uint32_t capacity);
bool UnfilterDifferences(const uint8_t* source, uint32_t source_size, uint8_t* destination,
                         uint32_t capacity);

}  // namespace game
