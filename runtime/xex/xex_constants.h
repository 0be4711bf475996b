// The executable image's header layout: magic, field offsets, optional-header
// keys and the values of the file-format record. All fields are big-endian.
#pragma once

#include <cstdint>

namespace kiv::xex {

inline constexpr uint32_t kMagic = 0x58455832;  // "XEX2"

// Fixed header: magic, module flags, body offset, reserved, security-info
// offset, optional-header count, then the optional-header directory.
inline constexpr uint32_t kModuleFlagsOffset = 0x04;
inline constexpr uint32_t kBodyOffsetOffset = 0x08;
inline constexpr uint32_t kSecurityOffsetOffset = 0x10;
inline constexpr uint32_t kHeaderCountOffset = 0x14;
inline constexpr uint32_t kDirectoryOffset = 0x18;
inline constexpr uint32_t kDirectoryEntrySize = 8;  // key, value-or-offset

// Module flags.
inline constexpr uint32_t kModuleFlagTitle = 0x00000001;

// The low byte of a key is the record's size in 32-bit words: 0 or 1 means the
// value itself sits in the directory; 0xFF means the record starts with its
// own byte length.
inline constexpr uint32_t kKeySizeMask = 0xFF;
inline constexpr uint32_t kKeySizeInline = 1;
inline constexpr uint32_t kKeySizeSelfDescribed = 0xFF;

inline constexpr uint32_t kKeyFileFormatInfo = 0x000003FF;
inline constexpr uint32_t kKeyOriginalBaseAddress = 0x00010001;
inline constexpr uint32_t kKeyEntryPoint = 0x00010100;
inline constexpr uint32_t kKeyImageBaseAddress = 0x00010201;
inline constexpr uint32_t kKeyExecutionInfo = 0x00040006;

// Execution info: media id, version, base version, title id, platform,
// executable table, disc number, disc count, save-game id.
inline constexpr uint32_t kExecutionInfoSize = 24;
inline constexpr uint32_t kExecMediaIdOffset = 0x00;
inline constexpr uint32_t kExecVersionOffset = 0x04;
inline constexpr uint32_t kExecBaseVersionOffset = 0x08;
inline constexpr uint32_t kExecTitleIdOffset = 0x0C;
inline constexpr uint32_t kExecPlatformOffset = 0x10;
inline constexpr uint32_t kExecExecutableTableOffset = 0x11;
inline constexpr uint32_t kExecDiscNumberOffset = 0x12;
inline constexpr uint32_t kExecDiscCountOffset = 0x13;
inline constexpr uint32_t kExecSavegameIdOffset = 0x14;

// File-format info: byte length, encryption type (16 bits), compression type
// (16 bits), then for basic compression one (data size, zero size) pair per block.
inline constexpr uint32_t kFormatEncryptionOffset = 0x04;
inline constexpr uint32_t kFormatCompressionOffset = 0x06;
inline constexpr uint32_t kFormatBlocksOffset = 0x08;
inline constexpr uint32_t kFormatBlockSize = 8;

inline constexpr uint16_t kEncryptionNone = 0;
inline constexpr uint16_t kCompressionNone = 0;
inline constexpr uint16_t kCompressionBasic = 1;

// Security info: header size, image size, 256-byte signature, record size,
// image flags, load address, ... up to the page-descriptor count.
inline constexpr uint32_t kSecurityImageSizeOffset = 0x004;
inline constexpr uint32_t kSecurityInfoSizeOffset = 0x108;
inline constexpr uint32_t kSecurityImageFlagsOffset = 0x10C;
inline constexpr uint32_t kSecurityLoadAddressOffset = 0x110;
inline constexpr uint32_t kSecurityPageCountOffset = 0x180;
inline constexpr uint32_t kSecurityFixedSize = 0x184;
inline constexpr uint32_t kSecurityInfoRecordSize = 0x174;  // value of the size field

}  // namespace kiv::xex
