// Reads the header of an executable image (XEX2) held in memory: the module
// flags, the optional headers the runtime needs, the file-format and security
// records, and loads the image body when it is stored plain (no encryption;
// no or basic compression). Every offset and size read from the file is
// checked against the file before use; faults come back as values.
//
//   XexParseResult parsed = ParseXexImage(bytes);
//   if (!parsed) log(parsed.error.message);
//   else if (parsed.image->body_is_plain()) LoadPlainBody(bytes, *parsed.image, destination);
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kiv::xex {

enum class XexErrorCode {
    kNone,
    kEmpty,          // no bytes at all
    kTruncated,      // a fixed record runs past the end of the file
    kBadMagic,       // not "XEX2"
    kBadOffset,      // an offset or size read from the file points past its end
    kMissingHeader,  // a record the runtime needs is absent
    kBadValue,       // a record holds a value that cannot be right
};

struct XexError {
    XexErrorCode code = XexErrorCode::kNone;
    std::string message;
};

struct XexExecutionInfo {
    uint32_t media_id = 0;
    uint32_t version = 0;
    uint32_t base_version = 0;
    uint32_t title_id = 0;
    uint8_t platform = 0;
    uint8_t executable_table = 0;
    uint8_t disc_number = 0;
    uint8_t disc_count = 0;
    uint32_t savegame_id = 0;
};

// One block of a basic-compressed body: data_size bytes from the file, then
// zero_size bytes of zeros.
struct XexBasicBlock {
    uint32_t data_size = 0;
    uint32_t zero_size = 0;
};

struct XexFileFormat {
    uint16_t encryption_type = 0;
    uint16_t compression_type = 0;
    std::vector<XexBasicBlock> blocks;  // basic compression only
};

struct XexSecurityInfo {
    uint32_t image_size = 0;
    uint32_t image_flags = 0;
    uint32_t load_address = 0;
};

struct XexImage {
    uint32_t module_flags = 0;
    uint32_t body_offset = 0;  // where the body starts; the header ends here
    uint32_t security_offset = 0;
    uint32_t entry_point = 0;
    // From the image-base header when present, else the security load address.
    uint32_t image_base = 0;
    std::optional<uint32_t> original_base_address;
    std::optional<XexExecutionInfo> execution_info;
    XexFileFormat file_format;
    XexSecurityInfo security;

    // 0 when the image has no execution info.
    uint32_t title_id() const { return execution_info ? execution_info->title_id : 0; }
    bool body_is_plain() const;
};

struct XexParseResult {
    std::optional<XexImage> image;
    XexError error;
    explicit operator bool() const { return image.has_value(); }
};

XexParseResult ParseXexImage(std::span<const uint8_t> file);

// Writes the body of a plain image into destination (security.image_size
// bytes; the caller maps it to the image base). Validates every block against
// the file and the destination first, so a fault writes nothing. Bytes of the
// destination that the body does not cover are zeroed.
XexError LoadPlainBody(std::span<const uint8_t> file, const XexImage& image,
                       std::span<uint8_t> destination);

}  // namespace kiv::xex
