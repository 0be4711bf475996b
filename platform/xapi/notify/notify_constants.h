// Notification ids and areas of the console's notification listeners.
#pragma once

#include <cstdint>

namespace xapi {

// A notification's area is the id's top bits; a listener's mask has one bit
// per area.
inline constexpr uint32_t kNotifyAreaShift = 25;
inline constexpr uint32_t kNotifyAreaCount = 64;

// Notifications a listener keeps before it drops the oldest (a listener that
// is never drained must not grow without bound).
inline constexpr uint32_t kNotifyQueueLimit = 256;

// Ids the game handles.
inline constexpr uint32_t kNotifySystemUi = 0x00000009;
inline constexpr uint32_t kNotifySignInChanged = 0x0000000A;
inline constexpr uint32_t kNotifyStorageDevicesChanged = 0x0000000B;
inline constexpr uint32_t kNotifyMuteListChanged = 0x00000011;
inline constexpr uint32_t kNotifyLiveConnectionChanged = 0x02000001;
inline constexpr uint32_t kNotifyLiveInviteAccepted = 0x02000002;
inline constexpr uint32_t kNotifyLiveLinkStateChanged = 0x02000003;

}  // namespace xapi
