#include "tools/xex_writer/xex_writer.h"

#include <cstring>
#include <fstream>

#include "runtime/guest/byte_order.h"
#include "tools/xex_writer/demo_image_constants.h"

namespace wobblecrest::tools {
namespace {

using namespace kiv::xex;

constexpr uint32_t kRecordAlignment = 16;

uint32_t AlignUp(uint32_t value) {
    return (value + kRecordAlignment - 1) & ~(kRecordAlignment - 1);
}

void Put32(std::vector<uint8_t>& out, uint32_t at, uint32_t value) {
    kiv::guest::WriteBE32(out.data() + at, value);
}

void Put16(std::vector<uint8_t>& out, uint32_t at, uint16_t value) {
    kiv::guest::WriteBE16(out.data() + at, value);
}

}  // namespace

std::vector<uint8_t> WriteXex(const XexSpec& spec, XexLayout* layout) {
    const bool basic = spec.compression_type == kCompressionBasic;
    const uint32_t format_size = kFormatBlocksOffset + (basic ? kFormatBlockSize : 0);
    const uint32_t header_count = spec.with_execution_info ? 4 : 3;

    XexLayout at;
    at.directory_offset = kDirectoryOffset;
    uint32_t next = AlignUp(kDirectoryOffset + header_count * kDirectoryEntrySize);
    if (spec.with_execution_info) {
        at.execution_info_offset = next;
        next = AlignUp(next + kExecutionInfoSize);
    }
    at.file_format_offset = next;
    at.security_offset = AlignUp(next + format_size);
    at.body_offset = AlignUp(at.security_offset + kSecurityFixedSize);

    std::vector<uint8_t> out(at.body_offset, 0);
    Put32(out, 0, kMagic);
    Put32(out, kModuleFlagsOffset, spec.module_flags);
    Put32(out, kBodyOffsetOffset, at.body_offset);
    Put32(out, kSecurityOffsetOffset, at.security_offset);
    Put32(out, kHeaderCountOffset, header_count);

    uint32_t entry = at.directory_offset;
    auto directory = [&](uint32_t key, uint32_t value) {
        Put32(out, entry, key);
        Put32(out, entry + 4, value);
        entry += kDirectoryEntrySize;
    };
    // Ascending keys, as the console's tools write them.
    directory(kKeyFileFormatInfo, at.file_format_offset);
    directory(kKeyEntryPoint, spec.entry_point);
    directory(kKeyImageBaseAddress, spec.image_base);
    if (spec.with_execution_info) directory(kKeyExecutionInfo, at.execution_info_offset);

    if (spec.with_execution_info) {
        Put32(out, at.execution_info_offset + kExecTitleIdOffset, spec.title_id);
        out[at.execution_info_offset + kExecDiscNumberOffset] = 1;
        out[at.execution_info_offset + kExecDiscCountOffset] = 1;
    }

    Put32(out, at.file_format_offset, format_size);
    Put16(out, at.file_format_offset + kFormatEncryptionOffset, spec.encryption_type);
    Put16(out, at.file_format_offset + kFormatCompressionOffset, spec.compression_type);
    if (basic) {
        const uint32_t data = static_cast<uint32_t>(spec.body.size());
        Put32(out, at.file_format_offset + kFormatBlocksOffset, data);
        Put32(out, at.file_format_offset + kFormatBlocksOffset + 4,
              spec.image_size > data ? spec.image_size - data : 0);
    }

    Put32(out, at.security_offset, at.body_offset);
    Put32(out, at.security_offset + kSecurityImageSizeOffset, spec.image_size);
    Put32(out, at.security_offset + kSecurityInfoSizeOffset, kSecurityInfoRecordSize);
    Put32(out, at.security_offset + kSecurityLoadAddressOffset, spec.image_base);

    out.insert(out.end(), spec.body.begin(), spec.body.end());
    if (layout != nullptr) *layout = at;
    return out;
}

XexSpec DemoXexSpec() {
    XexSpec spec;
    spec.title_id = kDemoTitleId;
    spec.entry_point = kDemoEntryPoint;
    spec.image_base = kImageBase;
    spec.image_size = kDemoImageSize;
    const size_t length = std::strlen(kDemoBodyText);
    spec.body.assign(kDemoBodyText, kDemoBodyText + length);
    return spec;
}

bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
               std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    file.close();
    if (!file) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

}  // namespace wobblecrest::tools
