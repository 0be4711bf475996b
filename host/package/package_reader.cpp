#include "host/package/package_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <vector>

#include "host/package/package_constants.h"
#include "host/package/package_messages.h"
#include "runtime/guest/byte_order.h"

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
        const uint16_t unit = kiv::guest::ReadBE16(units + 2 * i);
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

// Opens a regular file only. O_NONBLOCK keeps the open of a FIFO or device from
// waiting, and fstat then refuses it; reads of the regular file are unaffected.
int OpenRegularFile(const std::filesystem::path& path, uint64_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    size = static_cast<uint64_t>(st.st_size);
    return fd;
}

// Data blocks whose first byte lies inside a file of `file_size` bytes.
uint32_t CountDataBlocks(const PackageReader& reader) {
    uint64_t low = 0;  // BlockOffset is increasing: find the first block at or past the end
    uint64_t high = uint64_t{pkg::kMaxBlockNumber} + 1;
    while (low < high) {
        const uint64_t mid = (low + high) / 2;
        if (BlockOffset(reader, static_cast<uint32_t>(mid)) < reader.file_size) {
            low = mid + 1;
        } else {
            high = mid;
        }
    }
    return static_cast<uint32_t>(low);
}

}  // namespace

PackageReader::~PackageReader() {
    if (fd >= 0) ::close(fd);
}

bool OpenPackageHeader(PackageReader& reader, const std::filesystem::path& path,
                       std::string& error) {
    reader.fd = OpenRegularFile(path, reader.file_size);
    if (reader.fd < 0) {
        error = pkg::messages::kCannotOpen;
        return false;
    }
    std::vector<uint8_t> header(pkg::kHeaderReadSize, 0);
    if (ReadAt(reader, 0, header.data(), header.size()) < header.size()) {
        error = pkg::messages::kTooSmall;
        return false;
    }
    const uint8_t* h = header.data();
    if (!HasKnownMagic(h)) {
        error = pkg::messages::kNotAPackage;
        return false;
    }
    reader.header_size = kiv::guest::ReadBE32(h + pkg::kHeaderSizeOffset);
    reader.title_id = kiv::guest::ReadBE32(h + pkg::kTitleIdOffset);
    reader.block_separation = h[pkg::kBlockSeparationOffset];
    reader.table_block_count = kiv::guest::ReadLE16(h + pkg::kTableBlockCountOffset);
    reader.table_start_block = kiv::guest::ReadLE24(h + pkg::kTableStartBlockOffset);
    const uint32_t separated = reader.block_separation & 1;
    reader.tables_per_level = pkg::kTablesPerLevelBase - separated;
    reader.hash_step = pkg::kHashStepBase - separated;
    reader.data_start =
        (uint64_t{reader.header_size} + pkg::kDataStartAlignMask) & ~pkg::kDataStartAlignMask;
    reader.display_name = ReadDisplayName(h + pkg::kDisplayNameOffset);
    reader.data_block_count = CountDataBlocks(reader);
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

uint64_t ReadAt(const PackageReader& reader, uint64_t offset, void* data, uint64_t size) {
    auto* out = static_cast<uint8_t*>(data);
    uint64_t done = 0;
    while (done < size) {
        const ssize_t got =
            ::pread(reader.fd, out + done, size - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<uint64_t>(got);
    }
    return done;
}

std::optional<uint32_t> NextBlock(const PackageReader& reader, uint32_t block) {
    std::array<uint8_t, 3> value{};
    if (ReadAt(reader, NextBlockEntryOffset(reader, block), value.data(), value.size()) !=
        value.size()) {
        return std::nullopt;
    }
    return kiv::guest::ReadBE24(value.data());
}

}  // namespace wobblecrest
