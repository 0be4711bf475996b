#include "runtime/xex/xex_image.h"

#include <fmt/format.h>

#include <map>

#include "runtime/guest/byte_order.h"
#include "runtime/xex/xex_constants.h"

namespace kiv::xex {
namespace {

using guest::ByteView;

XexParseResult Fail(XexErrorCode code, std::string message) {
    XexParseResult result;
    result.error = {code, std::move(message)};
    return result;
}

// Where an optional header's record lies inside the header region.
struct Record {
    uint32_t offset = 0;
    uint32_t length = 0;
};

// The record a directory entry points at, checked against the header region;
// an error message when it does not fit.
std::optional<Record> LocateRecord(const ByteView& header, uint32_t key, uint32_t value,
                                   std::string& error) {
    const uint32_t words = key & kKeySizeMask;
    Record record{value, words * 4};
    if (words == kKeySizeSelfDescribed) {
        if (!header.Has(value, 4)) {
            error =
                fmt::format("header {:08X}: its record at {:#x} is past the header", key, value);
            return std::nullopt;
        }
        record.length = header.BE32(value);
        if (record.length < 4) {
            error = fmt::format("header {:08X}: record length {} is too small", key, record.length);
            return std::nullopt;
        }
    }
    if (!header.Has(record.offset, record.length)) {
        error = fmt::format("header {:08X}: its record ({:#x}, {} bytes) runs past the header", key,
                            record.offset, record.length);
        return std::nullopt;
    }
    return record;
}

XexExecutionInfo ReadExecutionInfo(const ByteView& header, uint32_t at) {
    XexExecutionInfo info;
    info.media_id = header.BE32(at + kExecMediaIdOffset);
    info.version = header.BE32(at + kExecVersionOffset);
    info.base_version = header.BE32(at + kExecBaseVersionOffset);
    info.title_id = header.BE32(at + kExecTitleIdOffset);
    info.platform = header.U8(at + kExecPlatformOffset);
    info.executable_table = header.U8(at + kExecExecutableTableOffset);
    info.disc_number = header.U8(at + kExecDiscNumberOffset);
    info.disc_count = header.U8(at + kExecDiscCountOffset);
    info.savegame_id = header.BE32(at + kExecSavegameIdOffset);
    return info;
}

XexFileFormat ReadFileFormat(const ByteView& header, const Record& record) {
    XexFileFormat format;
    format.encryption_type = header.BE16(record.offset + kFormatEncryptionOffset);
    format.compression_type = header.BE16(record.offset + kFormatCompressionOffset);
    if (format.compression_type == kCompressionBasic) {
        const uint32_t count = (record.length - kFormatBlocksOffset) / kFormatBlockSize;
        format.blocks.reserve(count);
        for (uint32_t i = 0; i < count; ++i) {
            const uint32_t at = record.offset + kFormatBlocksOffset + i * kFormatBlockSize;
            format.blocks.push_back({header.BE32(at), header.BE32(at + 4)});
        }
    }
    return format;
}

}  // namespace

bool XexImage::body_is_plain() const {
    return file_format.encryption_type == kEncryptionNone &&
           (file_format.compression_type == kCompressionNone ||
            file_format.compression_type == kCompressionBasic);
}

XexParseResult ParseXexImage(std::span<const uint8_t> file) {
    const ByteView bytes(file);
    if (file.empty()) return Fail(XexErrorCode::kEmpty, "the file is empty");
    if (!bytes.Has(0, kDirectoryOffset)) {
        return Fail(
            XexErrorCode::kTruncated,
            fmt::format("the file ({} bytes) is shorter than the image header", file.size()));
    }
    if (bytes.BE32(0) != kMagic) {
        return Fail(XexErrorCode::kBadMagic,
                    fmt::format("not an executable image (magic {:08X})", bytes.BE32(0)));
    }

    XexImage image;
    image.module_flags = bytes.BE32(kModuleFlagsOffset);
    image.body_offset = bytes.BE32(kBodyOffsetOffset);
    image.security_offset = bytes.BE32(kSecurityOffsetOffset);
    const uint32_t header_count = bytes.BE32(kHeaderCountOffset);
    if (image.body_offset > file.size()) {
        return Fail(XexErrorCode::kBadOffset,
                    fmt::format("the body offset {:#x} is past the end of the file ({} bytes)",
                                image.body_offset, file.size()));
    }
    // Everything the header describes lies before the body.
    const ByteView header(file.first(image.body_offset));
    if (!header.Has(kDirectoryOffset, uint64_t{header_count} * kDirectoryEntrySize)) {
        return Fail(
            XexErrorCode::kBadOffset,
            fmt::format("the directory of {} optional headers runs past the header", header_count));
    }
    if (!header.Has(image.security_offset, kSecurityFixedSize)) {
        return Fail(
            XexErrorCode::kBadOffset,
            fmt::format("the security info at {:#x} runs past the header", image.security_offset));
    }
    image.security.image_size = header.BE32(image.security_offset + kSecurityImageSizeOffset);
    image.security.image_flags = header.BE32(image.security_offset + kSecurityImageFlagsOffset);
    image.security.load_address = header.BE32(image.security_offset + kSecurityLoadAddressOffset);
    if (image.security.image_size == 0) {
        return Fail(XexErrorCode::kBadValue, "the image size is 0");
    }

    // The first entry of a key counts.
    std::map<uint32_t, uint32_t> directory;
    for (uint32_t i = 0; i < header_count; ++i) {
        const uint32_t at = kDirectoryOffset + i * kDirectoryEntrySize;
        directory.emplace(header.BE32(at), header.BE32(at + 4));
    }
    auto inline_value = [&](uint32_t key) -> std::optional<uint32_t> {
        auto it = directory.find(key);
        if (it == directory.end()) return std::nullopt;
        return it->second;
    };

    const std::optional<uint32_t> entry = inline_value(kKeyEntryPoint);
    if (!entry) return Fail(XexErrorCode::kMissingHeader, "the image has no entry point");
    image.entry_point = *entry;
    image.image_base = inline_value(kKeyImageBaseAddress).value_or(image.security.load_address);
    image.original_base_address = inline_value(kKeyOriginalBaseAddress);

    std::string error;
    if (auto it = directory.find(kKeyExecutionInfo); it != directory.end()) {
        const std::optional<Record> record = LocateRecord(header, it->first, it->second, error);
        if (!record) return Fail(XexErrorCode::kBadOffset, error);
        image.execution_info = ReadExecutionInfo(header, record->offset);
    }

    auto format = directory.find(kKeyFileFormatInfo);
    if (format == directory.end()) {
        return Fail(XexErrorCode::kMissingHeader, "the image has no file format info");
    }
    const std::optional<Record> record = LocateRecord(header, format->first, format->second, error);
    if (!record) return Fail(XexErrorCode::kBadOffset, error);
    if (record->length < kFormatBlocksOffset) {
        return Fail(XexErrorCode::kBadValue,
                    fmt::format("the file format info ({} bytes) is too short", record->length));
    }
    image.file_format = ReadFileFormat(header, *record);

    XexParseResult result;
    result.image = std::move(image);
    return result;
}

}  // namespace kiv::xex
