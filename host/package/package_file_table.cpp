#include "host/package/package_file_table.h"

#include <array>
#include <unordered_set>

#include "host/package/package_constants.h"
#include "host/package/package_messages.h"
#include "runtime/guest/byte_order.h"

namespace wobblecrest {
namespace {

namespace pkg = package;

// The lead byte of each multi-byte UTF-8 form: the bits that mark it, the bits
// of the code point it carries, the form's length and the least code point it
// may encode (anything less is an overlong form).
struct Utf8Form {
    uint8_t mark_mask, mark, value_mask;
    size_t length;
    uint32_t min;
};
constexpr Utf8Form kUtf8Forms[] = {
    {0xE0, 0xC0, 0x1F, 2, 0x80},
    {0xF0, 0xE0, 0x0F, 3, 0x800},
    {0xF8, 0xF0, 0x07, 4, 0x10000},
};
constexpr uint32_t kMaxCodePoint = 0x10FFFF;
constexpr uint32_t kFirstSurrogate = 0xD800, kLastSurrogate = 0xDFFF;

// Well-formed UTF-8: no stray continuation bytes, overlong forms, surrogates or
// code points past U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const Utf8Form* form = nullptr;
        for (const Utf8Form& f : kUtf8Forms) {
            if ((lead & f.mark_mask) == f.mark) form = &f;
        }
        if (form == nullptr || i + form->length > text.size()) return false;
        uint32_t point = lead & form->value_mask;
        for (size_t k = 1; k < form->length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            point = point << 6 | (next & 0x3F);
        }
        if (point < form->min || point > kMaxCodePoint ||
            (point >= kFirstSurrogate && point <= kLastSurrogate)) {
            return false;
        }
        i += form->length;
    }
    return true;
}

PackageFileEntry ParseEntry(const uint8_t* e, size_t name_length) {
    PackageFileEntry entry;
    entry.name.assign(reinterpret_cast<const char*>(e + pkg::kEntryNameOffset), name_length);
    const uint8_t flags = e[pkg::kEntryFlagsOffset];
    entry.directory = (flags & pkg::kEntryFolderBit) != 0;
    entry.contiguous = (flags & pkg::kEntryContiguousBit) != 0;
    entry.start_block = kiv::guest::ReadLE24(e + pkg::kEntryStartBlockOffset);
    entry.parent_index = static_cast<int16_t>(kiv::guest::ReadBE16(e + pkg::kEntryParentOffset));
    entry.size = kiv::guest::ReadBE32(e + pkg::kEntrySizeOffset);
    return entry;
}

}  // namespace

bool IsAcceptableEntryName(std::string_view name) {
    if (name == "." || name == "..") return false;
    for (const char ch : name) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
    }
    return IsUtf8(name);
}

bool ReadFileTable(const PackageReader& reader, BlockChains& chains,
                   std::vector<PackageFileEntry>& entries, std::string& error) {
    std::vector<uint32_t> table_blocks;
    switch (
        chains.Follow(reader.table_start_block, reader.table_block_count, false, table_blocks)) {
        case ChainResult::kOk:
            break;
        case ChainResult::kBroken:
            error = pkg::messages::kFileListDamaged;
            return false;
        case ChainResult::kImpossible:
            error = pkg::messages::kDamaged;
            return false;
    }
    std::array<uint8_t, pkg::kBlockSize> block{};
    for (const uint32_t current : table_blocks) {
        // A block cut short by the end of the file reads as empty slots past its
        // end rather than as the previous block's entries.
        block.fill(0);
        if (ReadAt(reader, BlockOffset(reader, current), block.data(), block.size()) == 0) {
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
    }
    return true;
}

bool ResolveEntryPaths(const std::vector<PackageFileEntry>& entries,
                       std::vector<std::filesystem::path>& paths, std::string& error) {
    const auto count = static_cast<int64_t>(entries.size());
    paths.clear();
    paths.reserve(entries.size());
    std::unordered_set<std::string> seen;
    std::vector<const std::string*> names;
    for (int64_t index = 0; index < count; ++index) {
        names.clear();
        int64_t current = index;
        while (current >= 0) {
            const PackageFileEntry& entry = entries[static_cast<size_t>(current)];
            const int64_t parent = entry.parent_index;
            // A parent past the table, the entry itself, or a chain of parents
            // longer than any real path (a loop) is a table no packer wrote.
            if (parent >= count || parent == current || names.size() == pkg::kMaxPathDepth) {
                error = pkg::messages::kBadFileName;
                return false;
            }
            names.push_back(&entry.name);
            current = parent;
        }
        std::filesystem::path relative;
        std::string key;
        for (auto it = names.rbegin(); it != names.rend(); ++it) {
            relative /= **it;
            key += **it;
            key += '/';
        }
        // A second entry of the same path would overwrite the first (a second
        // "default.xex" would replace the game program).
        if (!seen.insert(std::move(key)).second) {
            error = pkg::messages::kBadFileName;
            return false;
        }
        paths.push_back(std::move(relative));
    }
    return true;
}

}  // namespace wobblecrest
