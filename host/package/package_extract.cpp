#include "host/package/package_extract.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "host/package/byte_order.h"
#include "host/package/package_constants.h"
#include "host/package/package_file_table.h"
#include "host/package/package_messages.h"
#include "host/package/package_reader.h"

namespace wobblecrest {
namespace {

namespace pkg = package;
namespace fs = std::filesystem;

fs::path RelativePath(const std::vector<PackageFileEntry>& entries, size_t index) {
    std::vector<const std::string*> names;
    int64_t current = static_cast<int64_t>(index);
    while (current >= 0 && current < static_cast<int64_t>(entries.size()) &&
           names.size() < pkg::kMaxPathDepth) {
        names.push_back(&entries[static_cast<size_t>(current)].name);
        current = entries[static_cast<size_t>(current)].parent_index;
    }
    fs::path relative;
    for (auto it = names.rbegin(); it != names.rend(); ++it) relative /= **it;
    return relative;
}

std::string CannotWrite(const fs::path& path) {
    return std::string(pkg::messages::kCannotWritePrefix) + path.string() +
           std::string(pkg::messages::kCannotWriteSuffix);
}

std::string OutOfSpace(const fs::path& path) {
    return std::string(pkg::messages::kOutOfSpacePrefix) + path.string() +
           std::string(pkg::messages::kOutOfSpaceSuffix);
}

// Copies one file's blocks. Adjacent blocks are read in one call (up to a whole
// group between two hash tables); progress still advances block by block, and
// the bytes reported are on their way to the file before each report.
class FileUnpacker {
public:
    FileUnpacker(PackageReader& reader, const PackageProgress& progress, uint64_t total,
                 uint64_t& written)
        : reader_(reader), progress_(progress), total_(total), written_(written) {
        buffer_.resize(pkg::kMaxRunBlocks * pkg::kBlockSize);
    }

    // Returns an empty string on success, else the message.
    std::string Unpack(const PackageFileEntry& entry, std::ofstream& out, const fs::path& path) {
        uint64_t remaining = entry.size;
        uint32_t block = entry.start_block;
        uint64_t since = 0;
        while (remaining > 0) {
            // Gather the run of blocks that follow each other in the file.
            const uint32_t first = block;
            uint64_t count = 1;
            std::optional<uint32_t> after;
            while (remaining > count * pkg::kBlockSize) {
                const uint32_t last = static_cast<uint32_t>(first + count - 1);
                after = entry.contiguous ? std::optional<uint32_t>(last + 1) : Next(last);
                if (!after) return std::string(pkg::messages::kDamaged);
                if (count == pkg::kMaxRunBlocks || *after != last + 1 ||
                    BackingBlock(reader_, *after) != BackingBlock(reader_, last) + 1) {
                    break;
                }
                ++count;
                after.reset();
            }
            const uint64_t bytes = std::min(remaining, count * pkg::kBlockSize);
            reader_.stream.clear();
            reader_.stream.seekg(static_cast<std::streamoff>(BlockOffset(reader_, first)));
            reader_.stream.read(reinterpret_cast<char*>(buffer_.data()),
                                static_cast<std::streamsize>(bytes));
            // A short read would otherwise leave stale buffer bytes in the file.
            if (static_cast<uint64_t>(reader_.stream.gcount()) < bytes) {
                return std::string(pkg::messages::kDamaged);
            }
            uint64_t flushed = 0;
            for (uint64_t done = 0; done < bytes;) {
                const uint64_t chunk = std::min(bytes - done, pkg::kBlockSize);
                done += chunk;
                written_ += chunk;
                remaining -= chunk;
                since += chunk;
                if (progress_ && since > pkg::kProgressInterval) {
                    if (!Write(out, flushed, done)) return OutOfSpace(path);
                    flushed = done;
                    progress_(written_, total_, entry.name);
                    since = 0;
                }
            }
            if (!Write(out, flushed, bytes)) return OutOfSpace(path);
            if (remaining > 0) block = *after;
        }
        out.flush();
        if (!out) return OutOfSpace(path);
        if (progress_) progress_(written_, total_, entry.name);
        return {};
    }

private:
    // The chain's next block from the first copy of its level-0 table, reading
    // each table once rather than once per block.
    std::optional<uint32_t> Next(uint32_t block) {
        const uint64_t entry = NextBlockEntryOffset(reader_, block);
        const uint64_t table = NextBlockEntryOffset(reader_, block - block % pkg::kBlocksPerGroup) -
                               pkg::kHashNextBlockOffset;
        if (table != table_offset_) {
            table_offset_ = table;
            reader_.stream.clear();
            reader_.stream.seekg(static_cast<std::streamoff>(table));
            reader_.stream.read(reinterpret_cast<char*>(table_.data()), table_.size());
            table_bytes_ =
                static_cast<uint64_t>(std::max<std::streamsize>(0, reader_.stream.gcount()));
        }
        const uint64_t at = entry - table;
        if (at + 3 > table_bytes_) return std::nullopt;
        return pkg::ReadBE24(table_.data() + at);
    }

    bool Write(std::ofstream& out, uint64_t from, uint64_t to) {
        out.write(reinterpret_cast<const char*>(buffer_.data() + from),
                  static_cast<std::streamsize>(to - from));
        return static_cast<bool>(out);
    }

    PackageReader& reader_;
    const PackageProgress& progress_;
    uint64_t total_;
    uint64_t& written_;
    std::vector<uint8_t> buffer_;
    std::array<uint8_t, pkg::kBlockSize> table_{};
    uint64_t table_offset_ = UINT64_MAX;
    uint64_t table_bytes_ = 0;
};

}  // namespace

bool ExtractPackage(const fs::path& package, const fs::path& destination,
                    const PackageProgress& progress, std::string& error) {
    PackageReader reader;
    if (!OpenPackageHeader(reader, package, error)) return false;
    if (reader.title_id != pkg::kGameTitleId) {
        error = pkg::messages::kOtherGame;
        return false;
    }
    std::vector<PackageFileEntry> entries;
    if (!ReadFileTable(reader, entries, error)) return false;

    uint64_t total = 0;
    for (const PackageFileEntry& entry : entries) {
        if (!entry.directory) total += entry.size;
    }
    if (total == 0) total = 1;

    std::error_code ignored;
    fs::create_directories(destination, ignored);
    uint64_t written = 0;
    FileUnpacker file_unpacker(reader, progress, total, written);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackageFileEntry& entry = entries[i];
        const fs::path path = destination / RelativePath(entries, i);
        if (entry.directory) {
            fs::create_directories(path, ignored);
            continue;
        }
        fs::create_directories(path.parent_path(), ignored);
        std::ofstream out(path, std::ios::binary | std::ios::out | std::ios::trunc);
        if (!out.is_open()) {
            error = CannotWrite(path);
            return false;
        }
        error = file_unpacker.Unpack(entry, out, path);
        if (!error.empty()) return false;
        // Bytes still held by the stream reach the disk here; a failure must not
        // pass as a finished file.
        out.close();
        if (out.fail()) {
            error = OutOfSpace(path);
            return false;
        }
    }
    if (!fs::exists(destination / pkg::kGameProgramName, ignored)) {
        error = pkg::messages::kNoGameProgram;
        return false;
    }
    return true;
}

}  // namespace wobblecrest
