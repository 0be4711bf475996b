// Statuses the runtime returns (the console's convention: below 0x40000000 is
// success) and the sizes it chooses for the game's image and main thread.
#pragma once

#include <cstdint>

namespace kiv {

inline constexpr uint32_t kStatusSuccess = 0x00000000;
inline constexpr uint32_t kStatusUnsuccessful = 0xC0000001;          // kernel initialiser failed
inline constexpr uint32_t kStatusInvalidParameter = 0xC000000D;      // bad image description
inline constexpr uint32_t kStatusNoMemory = 0xC0000017;              // no guest memory reservation
inline constexpr uint32_t kStatusConflictingAddresses = 0xC0000018;  // image outside its region
inline constexpr uint32_t kStatusObjectNameInvalid = 0xC0000033;     // path not on a known device
inline constexpr uint32_t kStatusObjectNameNotFound = 0xC0000034;    // no such file
inline constexpr uint32_t kStatusInvalidImageFormat = 0xC000007B;    // not a readable image
inline constexpr uint32_t kStatusInvalidDeviceState = 0xC0000184;    // called out of order
inline constexpr uint32_t kStatusIoDeviceError = 0xC0000185;         // the file cannot be read

inline constexpr uint32_t kStatusFailureThreshold = 0x40000000;
inline constexpr bool StatusSucceeded(uint32_t status) { return status < kStatusFailureThreshold; }

// Guest devices that name the game's data root.
inline constexpr const char* kGameDevice = "game";
inline constexpr const char* kDiscDevice = "d";

// An executable image of the console is far below this; a larger file is not one.
inline constexpr uint64_t kMaxImageFileSize = 256ull << 20;

// The game's main thread: stack size, and the argument its start routine gets in r3.
inline constexpr uint32_t kMainThreadStackSize = 256u << 10;
inline constexpr uint32_t kMainThreadStartArgument = 0;
// Its name in reports (other kernel threads are "thread <id>").
inline constexpr const char* kMainThreadName = "main";

}  // namespace kiv
