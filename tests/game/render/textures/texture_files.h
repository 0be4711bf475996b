// Engine texture files built in the test from their byte table (32-byte
// resource header, ten big-endian fields, padding to 96, texels), and a file
// object over bytes in memory for LoadEngineFile.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/engine/files/file_base.h"
#include "game/engine/files/resource_constants.h"
#include "game/render/textures/textures_constants.h"
#include "tests/game/engine/files/memory_file.h"

namespace game::testing {

struct EngineTextureFields {
    uint32_t pixelFormat = 6;
    uint32_t width = 4;
    uint32_t height = 2;
    uint32_t flags = 0;
    uint32_t addressMode = 1;
    uint32_t minFilter = 3;
    uint32_t magFilter = 1;
    uint32_t dataSize = 32;
};

inline void PutBE32(std::string& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(v >> shift));
}

// The file with `texels` after the header; the resource header's length word
// counts the fields, the padding and the texels, rounded to 32.
inline std::string EngineTextureFile(const EngineTextureFields& f,
                                     const std::vector<uint8_t>& texels) {
    std::string out;
    const uint32_t body = static_cast<uint32_t>(64 + texels.size());
    PutBE32(out, kBlobMagic);
    PutBE32(out, kBlobTypeWordA[kTextureKind]);
    PutBE32(out, kBlobTypeWordB[kTextureKind]);
    PutBE32(out, (body + 31) / 32 * 32);
    for (int i = 0; i < 4; ++i) PutBE32(out, 0);
    for (uint32_t v : {f.pixelFormat, f.width, f.height, f.flags, f.addressMode, f.minFilter,
                       f.magFilter, 0u, 0u, f.dataSize})
        PutBE32(out, v);
    out.append(24, '\0');
    out.append(texels.begin(), texels.end());
    return out;
}

// Distinct bytes, so a misplaced offset shows.
inline std::vector<uint8_t> CountingTexels(uint32_t size) {
    std::vector<uint8_t> texels(size);
    for (uint32_t i = 0; i < size; ++i) texels[i] = static_cast<uint8_t>(i * 7 + 1);
    return texels;
}

using game::MemoryFile;

}  // namespace game::testing
