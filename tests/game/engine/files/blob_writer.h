// Builds resource blob files for tests and fuzz seeds.
#pragma once

#include <cstdint>
#include <string>

#include "game/engine/files/resource_constants.h"
#include "tests/game/engine/files/package_writer.h"

namespace game {

struct BlobHeader {
    uint32_t magic = kBlobMagic;
    uint32_t type = 3;                  // whose type words are written
    std::optional<uint32_t> body_size;  // the body's length when not given
    uint32_t value = 0x12345678;
};

inline std::string BuildBlob(const BlobHeader& header, const std::string& body) {
    std::string out;
    AppendBigEndian(out, header.magic);
    AppendBigEndian(out, kBlobTypeWordA[header.type]);
    AppendBigEndian(out, kBlobTypeWordB[header.type]);
    AppendBigEndian(out, header.body_size.value_or(static_cast<uint32_t>(body.size())));
    AppendBigEndian(out, header.value);
    out.append(kBlobHeaderSize - out.size(), '\0');
    return out + body;
}

inline std::string BuildBlob(uint32_t type, const std::string& body) {
    BlobHeader header;
    header.type = type;
    return BuildBlob(header, body);
}

// A blob file of the given type around body, padded with zeros to the body
// alignment the header check asks for; the header's fifth word is 0.
inline std::string BlobFile(uint32_t type, std::string body) {
    body.resize((body.size() + kBlobBodyAlignment - 1) / kBlobBodyAlignment * kBlobBodyAlignment,
                '\0');
    BlobHeader header;
    header.type = type;
    header.value = 0;
    return BuildBlob(header, body);
}

}  // namespace game
