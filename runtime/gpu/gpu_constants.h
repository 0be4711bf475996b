// Values of the "xenos" graphics system chosen by this runtime.
#pragma once

#include <cstdint>

namespace kiv::gpu {

// Statuses in the console's convention: below 0x40000000 is success.
inline constexpr uint32_t kStatusSuccess = 0x00000000;
inline constexpr uint32_t kStatusUnsuccessful = 0xC0000001;
inline constexpr uint32_t kStatusNotSupported = 0xC00000BB;
inline constexpr uint32_t kStatusFailureThreshold = 0x40000000;

inline constexpr const char* kXenosPluginName = "xenos";
inline constexpr const char* kAnyBackend = "any";
inline constexpr const char* kOpenGLBackend = "opengl";

inline constexpr int kGLMajorVersion = 3;
inline constexpr int kGLMinorVersion = 3;
inline constexpr const char* kGLSLVersionLine = "#version 330 core";
// Bytes of a shader's compile or link log kept for the error message.
inline constexpr int kGLInfoLogSize = 1024;

// Guest frames in flight between the present thread and the UI thread: one
// being rendered, one completed and waiting, one on screen.
inline constexpr int kGuestFrameBufferCount = 3;

// Shader storage: <cache root>/shaders/<title id as 8 hex digits>.
inline constexpr const char* kShaderStorageFolder = "shaders";

}  // namespace kiv::gpu
