// Inputs of grid sheets and sprite definitions built in the test: an engine
// texture file the sheets cut, and attach-point blobs from their byte table
// (entry count, 64-byte names with first record and frame count, record
// count, 20-byte records of x, y, scale x, scale y, rotation).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/resources/resources_constants.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/render/frame_set_writer.h"
#include "tests/game/render/textures/texture_files.h"

namespace game::testing {

// An A8R8G8B8 engine texture file of width x height.
inline std::string GridTexture(uint32_t width, uint32_t height) {
    EngineTextureFields fields;
    fields.width = width;
    fields.height = height;
    fields.dataSize = width * height * 4;
    return EngineTextureFile(fields, std::vector<uint8_t>(fields.dataSize, 0x40));
}

struct AttachTrackSpec {
    std::string name;
    std::vector<std::pair<int32_t, int32_t>> points;  // one per frame
};

inline std::string AttachPointFile(const std::vector<AttachTrackSpec>& tracks) {
    std::string body;
    AppendBE32(body, static_cast<uint32_t>(tracks.size()));
    uint32_t first = 0;
    for (const AttachTrackSpec& track : tracks) {
        std::string name = track.name;
        name.resize(kAttachPointNameSize, '\0');
        body += name;
        AppendBE32(body, first);
        AppendBE32(body, static_cast<uint32_t>(track.points.size()));
        first += static_cast<uint32_t>(track.points.size());
    }
    AppendBE32(body, first);
    for (const AttachTrackSpec& track : tracks) {
        for (const auto& [x, y] : track.points) {
            AppendBE32(body, static_cast<uint32_t>(x));
            AppendBE32(body, static_cast<uint32_t>(y));
            AppendBE32(body, 0x3F800000);  // scale 1.0
            AppendBE32(body, 0x3F800000);
            AppendBE32(body, 0);
        }
    }
    return BlobFile(kAttachPointTableType, body);
}

}  // namespace game::testing
