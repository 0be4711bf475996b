// Result codes and button bits of the console's controller query.
#pragma once

#include <chrono>
#include <cstdint>

namespace xapi {

inline constexpr uint32_t kErrorSuccess = 0;
inline constexpr uint32_t kErrorDeviceNotConnected = 1167;

// How often the number of controller polls is logged (debug level).
inline constexpr std::chrono::seconds kPollRateWindow{1};

inline constexpr uint16_t kXInputGamepadDpadUp = 0x0001;
inline constexpr uint16_t kXInputGamepadDpadDown = 0x0002;
inline constexpr uint16_t kXInputGamepadDpadLeft = 0x0004;
inline constexpr uint16_t kXInputGamepadDpadRight = 0x0008;
inline constexpr uint16_t kXInputGamepadStart = 0x0010;
inline constexpr uint16_t kXInputGamepadBack = 0x0020;
inline constexpr uint16_t kXInputGamepadLeftThumb = 0x0040;
inline constexpr uint16_t kXInputGamepadRightThumb = 0x0080;
inline constexpr uint16_t kXInputGamepadLeftShoulder = 0x0100;
inline constexpr uint16_t kXInputGamepadRightShoulder = 0x0200;
inline constexpr uint16_t kXInputGamepadA = 0x1000;
inline constexpr uint16_t kXInputGamepadB = 0x2000;
inline constexpr uint16_t kXInputGamepadX = 0x4000;
inline constexpr uint16_t kXInputGamepadY = 0x8000;

}  // namespace xapi
