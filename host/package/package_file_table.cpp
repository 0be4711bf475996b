#include "host/package/package_file_table.h"

#include <array>

#include "host/package/byte_order.h"
#include "host/package/package_constants.h"
#include "host/package/package_messages.h"

namespace wobblecrest {
namespace {

namespace pkg = package;

PackageFileEntry ParseEntry(const uint8_t* e, size_t name_length) {
    PackageFileEntry entry;
    entry.name.assign(reinterpret_cast<const char*>(e + pkg::kEntryNameOffset), name_length);
    const uint8_t flags = e[pkg::kEntryFlagsOffset];
    entry.directory = (flags & pkg::kEntryFolderBit) != 0;
    entry.contiguous = (flags & pkg::kEntryContiguousBit) != 0;
    entry.start_block = pkg::ReadLE24(e + pkg::kEntryStartBlockOffset);
    entry.parent_index = static_cast<int16_t>(pkg::ReadBE16(e + pkg::kEntryParentOffset));
    entry.size = pkg::ReadBE32(e + pkg::kEntrySizeOffset);
    return entry;
}

}  // namespace

bool IsAcceptableEntryName(std::string_view name) {
    if (name.find("..") != std::string_view::npos) return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool ReadFileTable(PackageReader& reader, std::vector<PackageFileEntry>& entries,
                   std::string& error) {
    std::array<uint8_t, pkg::kBlockSize> block{};
    uint32_t current = reader.table_start_block;
    for (uint32_t i = 0; i < reader.table_block_count; ++i) {
        // A block cut short by the end of the file reads as empty slots past its
        // end rather than as the previous block's entries.
        block.fill(0);
        reader.stream.clear();
        reader.stream.seekg(static_cast<std::streamoff>(BlockOffset(reader, current)));
        reader.stream.read(reinterpret_cast<char*>(block.data()), block.size());
        if (reader.stream.gcount() <= 0) {
            error = pkg::messages::kFileListDamaged;
            return false;
        }
        for (size_t slot = 0; slot < pkg::kTableEntriesPerBlock; ++slot) {
            const uint8_t* e = block.data() + slot * pkg::kTableEntrySize;
            const size_t name_length = e[pkg::kEntryFlagsOffset] & pkg::kEntryNameLengthMask;
            if (name_length == 0) continue;
            PackageFileEntry entry = ParseEntry(e, name_length);
            if (!IsAcceptableEntryName(entry.name)) {
                error = pkg::messages::kBadFileName;
                return false;
            }
            entries.push_back(std::move(entry));
        }
        if (i + 1 < reader.table_block_count) {
            const std::optional<uint32_t> next = NextBlock(reader, current);
            if (!next) {
                error = pkg::messages::kFileListDamaged;
                return false;
            }
            current = *next;
        }
    }
    return true;
}

}  // namespace wobblecrest
