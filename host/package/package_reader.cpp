#include "host/package/package_reader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "host/package/byte_order.h"
#include "host/package/package_constants.h"
#include "host/package/package_messages.h"

namespace wobblecrest {
namespace {

namespace pkg = package;

// Control units would let a package's name break a line of the launcher's
// protocol or of a log; they show as '?' like non-ASCII units.
char DisplayChar(uint16_t unit) {
    if (unit >= 0x80 || unit < 0x20 || unit == 0x7F) return '?';
    return static_cast<char>(unit);
}

std::string ReadDisplayName(const uint8_t* units) {
    std::string name;
    for (size_t i = 0; i < pkg::kDisplayNameMaxUnits; ++i) {
        const uint16_t unit = package::ReadBE16(units + 2 * i);
        if (unit == 0) break;
        name.push_back(DisplayChar(unit));
    }
    return name;
}

bool HasKnownMagic(const uint8_t* bytes) {
    const std::string_view magic(reinterpret_cast<const char*>(bytes), pkg::kMagicSize);
    return std::find(std::begin(pkg::kMagics), std::end(pkg::kMagics), magic) !=
           std::end(pkg::kMagics);
}

}  // namespace

bool OpenPackageHeader(PackageReader& reader, const std::filesystem::path& path,
                       std::string& error) {
    reader.stream.open(path, std::ios::binary | std::ios::in);
    if (!reader.stream.is_open()) {
        error = pkg::messages::kCannotOpen;
        return false;
    }
    std::vector<uint8_t> header(pkg::kHeaderReadSize, 0);
    reader.stream.read(reinterpret_cast<char*>(header.data()),
                       static_cast<std::streamsize>(header.size()));
    if (static_cast<size_t>(reader.stream.gcount()) < header.size()) {
        error = pkg::messages::kTooSmall;
        return false;
    }
    const uint8_t* h = header.data();
    if (!HasKnownMagic(h)) {
        error = pkg::messages::kNotAPackage;
        return false;
    }
    reader.header_size = pkg::ReadBE32(h + pkg::kHeaderSizeOffset);
    reader.title_id = pkg::ReadBE32(h + pkg::kTitleIdOffset);
    reader.block_separation = h[pkg::kBlockSeparationOffset];
    reader.table_block_count = pkg::ReadLE16(h + pkg::kTableBlockCountOffset);
    reader.table_start_block = pkg::ReadLE24(h + pkg::kTableStartBlockOffset);
    const uint32_t separated = reader.block_separation & 1;
    reader.tables_per_level = pkg::kTablesPerLevelBase - separated;
    reader.hash_step = pkg::kHashStepBase - separated;
    reader.data_start =
        (uint64_t{reader.header_size} + pkg::kDataStartAlignMask) & ~pkg::kDataStartAlignMask;
    reader.display_name = ReadDisplayName(h + pkg::kDisplayNameOffset);
    return true;
}

PackageInfo ReadPackageInfo(const std::filesystem::path& path) {
    PackageReader reader;
    PackageInfo info;
    if (!OpenPackageHeader(reader, path, info.error)) return info;
    info.ok = true;
    info.title_id = reader.title_id;
    info.display_name = reader.display_name;
    return info;
}

uint64_t BackingBlock(const PackageReader& reader, uint32_t block) {
    const uint64_t a = block;
    const uint64_t t = reader.tables_per_level;
    uint64_t c = a + t * ((a + pkg::kBlocksPerGroup) / pkg::kBlocksPerGroup);
    if (a >= pkg::kBlocksPerGroup) {
        c += t * ((a + pkg::kBlocksPerSuperGroup) / pkg::kBlocksPerSuperGroup);
    }
    if (a >= pkg::kBlocksPerSuperGroup) {
        c += t * ((a + pkg::kBlocksPerTopGroup) / pkg::kBlocksPerTopGroup);
    }
    return c;
}

uint64_t BlockOffset(const PackageReader& reader, uint32_t block) {
    return reader.data_start + BackingBlock(reader, block) * pkg::kBlockSize;
}

uint64_t NextBlockEntryOffset(const PackageReader& reader, uint32_t block) {
    const uint64_t a = block;
    const uint64_t t = reader.tables_per_level;
    uint64_t h = 0;
    if (a >= pkg::kBlocksPerGroup) {
        h = (a / pkg::kBlocksPerGroup) * reader.hash_step + (a / pkg::kBlocksPerSuperGroup + 1) * t;
        if (a >= pkg::kBlocksPerSuperGroup) h += t;
    }
    return reader.data_start + h * pkg::kBlockSize +
           (a % pkg::kBlocksPerGroup) * pkg::kHashEntrySize + pkg::kHashNextBlockOffset;
}

std::optional<uint32_t> NextBlock(PackageReader& reader, uint32_t block) {
    std::array<uint8_t, 3> value{};
    reader.stream.clear();
    reader.stream.seekg(static_cast<std::streamoff>(NextBlockEntryOffset(reader, block)));
    reader.stream.read(reinterpret_cast<char*>(value.data()), value.size());
    if (reader.stream.gcount() != static_cast<std::streamsize>(value.size())) return std::nullopt;
    return pkg::ReadBE24(value.data());
}

}  // namespace wobblecrest
