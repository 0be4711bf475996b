// Numbers of the extension library: result codes, image description codes and
// the bounds on images read from the game's data.
#pragma once

#include <cstdint>

#include "platform/d3d/d3d_constants.h"

namespace d3dx {

inline constexpr int32_t kOk = d3d::kOk;
inline constexpr int32_t kErrorInvalidCall = d3d::kErrorInvalidCall;
inline constexpr int32_t kErrorNotAvailable = d3d::kErrorNotAvailable;
inline constexpr int32_t kErrorOutOfMemory = d3d::kErrorOutOfMemory;
inline constexpr int32_t kErrorInvalidData = static_cast<int32_t>(0x88760B59u);
// A shader that does not compile (the error buffer says why).
inline constexpr int32_t kErrorCompileFailed = d3d::kErrorFail;

// ImageFileFormat of the image description.
inline constexpr uint32_t kImageFileJpg = 1;
inline constexpr uint32_t kImageFilePng = 3;
inline constexpr uint32_t kImageFileDds = 4;

// ResourceType of the image description.
inline constexpr uint32_t kImageResourceTexture = 3;
inline constexpr uint32_t kImageResourceVolume = 4;
inline constexpr uint32_t kImageResourceCube = 5;

// "Take it from the file" for sizes and formats, and the default filter.
inline constexpr uint32_t kDefault = 0xFFFFFFFF;
inline constexpr uint32_t kDefaultNonPow2 = 0xFFFFFFFE;
inline constexpr uint32_t kFormatUnknown = 0;

// Images larger than this are refused before any texel memory is allocated.
inline constexpr uint32_t kMaxImageDimension = d3d::kMaxTextureDimension;
inline constexpr uint64_t kMaxImagePixels = 4096ull * 4096ull;

}  // namespace d3dx
