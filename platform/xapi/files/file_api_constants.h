// Values of the console's file interface that the game passes and tests.
#pragma once

#include <cstdint>
#include <string_view>

namespace xapi {

inline constexpr uint32_t kInvalidHandleValue = 0xFFFFFFFF;
inline constexpr uint32_t kGenericRead = 0x80000000;
inline constexpr uint32_t kFileShareRead = 0x1;
inline constexpr uint32_t kOpenExisting = 3;

inline constexpr uint32_t kFileBegin = 0;
inline constexpr uint32_t kFileCurrent = 1;
inline constexpr uint32_t kFileEnd = 2;
inline constexpr uint32_t kInvalidSetFilePointer = 0xFFFFFFFF;
inline constexpr uint32_t kInvalidFileSize = 0xFFFFFFFF;

inline constexpr uint32_t kFileAttributeDirectory = 0x10;
inline constexpr uint32_t kFileAttributeNormal = 0x80;

inline constexpr uint32_t kMaxPath = 260;

// Device names (compared without regard to case) and the device of a path
// written without one.
inline constexpr std::string_view kGameDevice = "game";
inline constexpr std::string_view kUpdateDevice = "update";

// File and search handles count up from kFirstHandle and wrap before
// kHandleLimit, so they never meet the kernel's handles (which start there):
// CloseHandle tells the two apart by number.
inline constexpr uint32_t kFirstHandle = 0x1000;
inline constexpr uint32_t kHandleLimit = 0xF8000000;

}  // namespace xapi
