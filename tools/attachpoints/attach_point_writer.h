// Writes attach-point table blobs: named tracks of one point per frame (where
// a child sprite or held item attaches, or the sprite's root for root motion),
// as the game's attach-point table reader expects them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wobblecrest::tools {

inline constexpr uint32_t kAttachBlobMagic = 0x43525352;
inline constexpr uint32_t kAttachBlobTypeWordA = 0x52530009;  // the attach-point table type
inline constexpr uint32_t kAttachBlobTypeWordB = 1;
inline constexpr uint32_t kAttachBlobHeaderSize = 32;
inline constexpr uint32_t kAttachBlobAlignment = 32;
inline constexpr uint32_t kAttachNameSize = 64;

struct AttachPointSample {
    int32_t x = 0;
    int32_t y = 0;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float rotation = 0.0f;
};

struct AttachTrack {
    std::string name;  // at most 64 bytes
    std::vector<AttachPointSample> samples;
};

// The whole blob file: header, entries, records, padded to 32 bytes. The
// tracks' samples are stored one after another in track order. Empty with a
// message in error when a name is too long.
std::string BuildAttachPointBlob(const std::vector<AttachTrack>& tracks, std::string& error);

// Parses "NAME=x,y[,scaleX,scaleY,rotation];x,y..." (one sample per frame).
bool ParseAttachTrack(const std::string& text, AttachTrack& track, std::string& error);

}  // namespace wobblecrest::tools
