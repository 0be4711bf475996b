#include "host/package/package_extract.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>
#include <vector>

#include "host/package/package_chains.h"
#include "host/package/package_constants.h"
#include "host/package/package_file_table.h"
#include "host/package/package_messages.h"
#include "host/package/package_reader.h"

namespace wobblecrest {
namespace {

namespace pkg = package;
namespace fs = std::filesystem;

std::string CannotWrite(const fs::path& path) {
    return std::string(pkg::messages::kCannotWritePrefix) + path.string() +
           std::string(pkg::messages::kCannotWriteSuffix);
}

std::string OutOfSpace(const fs::path& path) {
    return std::string(pkg::messages::kOutOfSpacePrefix) + path.string() +
           std::string(pkg::messages::kOutOfSpaceSuffix);
}

// The output file, closed when it goes; Close reports what the system says.
class OutputFile {
public:
    explicit OutputFile(const fs::path& path)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)) {}
    ~OutputFile() {
        if (fd_ >= 0) ::close(fd_);
    }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int fd() const { return fd_; }
    bool Close() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

bool WriteAll(int fd, const uint8_t* data, uint64_t size) {
    while (size > 0) {
        const ssize_t put = ::write(fd, data, size);
        if (put < 0 && errno == EINTR) continue;
        if (put <= 0) return false;
        data += put;
        size -= static_cast<uint64_t>(put);
    }
    return true;
}

enum class CopyResult { kOk, kDamaged, kWriteFailed };

// Copies one file's runs. Short runs (a chained file's scattered blocks) are
// gathered into one buffer per write; long runs go from file to file in the
// kernel. Progress comes after every further 4 MiB of the file and at its end,
// each time with the bytes reported already handed to the system.
class FileCopier {
public:
    FileCopier(const PackageReader& reader, const PackageProgress& progress, uint64_t total)
        : reader_(reader), progress_(progress), total_(total) {
        buffer_.resize(pkg::kBlocksPerWrite * pkg::kBlockSize);
    }

    CopyResult Copy(const std::vector<BlockRun>& runs, uint64_t size, const std::string& name,
                    int out) {
        out_ = out;
        filled_ = 0;
        if (runs.size() > 1) ReadAhead(runs);
        uint64_t remaining = size;
        uint64_t since = 0;
        for (const BlockRun& run : runs) {
            uint64_t offset = run.offset;
            uint64_t run_left = std::min(remaining, run.blocks * pkg::kBlockSize);
            const bool in_kernel = run.blocks >= pkg::kMinKernelCopyBlocks;
            while (run_left > 0) {
                const uint64_t chunk = std::min(run_left, pkg::kProgressInterval + 1 - since);
                const CopyResult result =
                    in_kernel ? CopyRange(offset, chunk) : Gather(offset, chunk);
                if (result != CopyResult::kOk) return result;
                offset += chunk;
                run_left -= chunk;
                remaining -= chunk;
                written_ += chunk;
                since += chunk;
                if (since > pkg::kProgressInterval) {
                    since = 0;
                    if (progress_) {
                        if (!Flush()) return CopyResult::kWriteFailed;
                        progress_(written_, total_, name);
                    }
                }
            }
        }
        if (!Flush()) return CopyResult::kWriteFailed;
        if (progress_) progress_(written_, total_, name);
        return CopyResult::kOk;
    }

private:
    // A chained file's blocks are read out of order; asking for their whole span
    // first lets the system read it from the disk in order instead of block by
    // block. The system reads at most its read-ahead window per request, so the
    // span is asked for a window at a time.
    void ReadAhead(const std::vector<BlockRun>& runs) const {
        uint64_t first = UINT64_MAX;
        uint64_t end = 0;
        for (const BlockRun& run : runs) {
            first = std::min(first, run.offset);
            end = std::max(end, run.offset + run.blocks * pkg::kBlockSize);
        }
        for (uint64_t at = first; at < end; at += pkg::kReadAheadWindow) {
            ::posix_fadvise(reader_.fd, static_cast<off_t>(at),
                            static_cast<off_t>(std::min(pkg::kReadAheadWindow, end - at)),
                            POSIX_FADV_WILLNEED);
        }
    }

    CopyResult Gather(uint64_t offset, uint64_t bytes) {
        if (filled_ + bytes > buffer_.size() && !Flush()) return CopyResult::kWriteFailed;
        // A short read would otherwise leave stale buffer bytes in the file.
        if (ReadAt(reader_, offset, buffer_.data() + filled_, bytes) < bytes) {
            return CopyResult::kDamaged;
        }
        filled_ += bytes;
        return CopyResult::kOk;
    }

    CopyResult CopyRange(uint64_t offset, uint64_t bytes) {
        if (!Flush()) return CopyResult::kWriteFailed;
        auto in_offset = static_cast<loff_t>(offset);
        while (bytes > 0 && kernel_copy_) {
            const ssize_t copied =
                ::copy_file_range(reader_.fd, &in_offset, out_, nullptr, bytes, 0);
            if (copied < 0 && errno == EINTR) continue;
            if (copied == 0) return CopyResult::kDamaged;  // the package ends early
            if (copied < 0) {
                // Not between these files (another file system, a device): copy
                // through the buffer from here on.
                if (errno == EXDEV || errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP ||
                    errno == EBADF) {
                    kernel_copy_ = false;
                    break;
                }
                return CopyResult::kWriteFailed;
            }
            bytes -= static_cast<uint64_t>(copied);
        }
        for (uint64_t at = static_cast<uint64_t>(in_offset); bytes > 0;) {
            const uint64_t piece = std::min<uint64_t>(bytes, buffer_.size());
            const CopyResult result = Gather(at, piece);
            if (result != CopyResult::kOk) return result;
            if (!Flush()) return CopyResult::kWriteFailed;
            at += piece;
            bytes -= piece;
        }
        return CopyResult::kOk;
    }

    bool Flush() {
        const bool ok = WriteAll(out_, buffer_.data(), filled_);
        filled_ = 0;
        return ok;
    }

    const PackageReader& reader_;
    const PackageProgress& progress_;
    uint64_t total_;
    uint64_t written_ = 0;
    std::vector<uint8_t> buffer_;
    uint64_t filled_ = 0;
    int out_ = -1;
    bool kernel_copy_ = true;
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
    BlockChains chains(reader);
    std::vector<PackageFileEntry> entries;
    if (!ReadFileTable(reader, chains, entries, error)) return false;
    std::vector<fs::path> paths;
    if (!ResolveEntryPaths(entries, paths, error)) return false;

    // Every chain is followed before the first byte is written, so a damaged
    // table or chain leaves no half-written folder behind it.
    std::vector<std::vector<BlockRun>> runs(entries.size());
    uint64_t total = 0;
    std::vector<uint32_t> blocks;
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackageFileEntry& entry = entries[i];
        if (entry.directory) continue;
        total += entry.size;
        blocks.clear();
        const uint64_t count = (uint64_t{entry.size} + pkg::kBlockSize - 1) / pkg::kBlockSize;
        if (chains.Follow(entry.start_block, count, entry.contiguous, blocks) != ChainResult::kOk) {
            error = pkg::messages::kDamaged;
            return false;
        }
        runs[i] = chains.Runs(blocks);
    }
    if (total == 0) total = 1;

    std::error_code ignored;
    fs::create_directories(destination, ignored);
    FileCopier copier(reader, progress, total);
    for (size_t i = 0; i < entries.size(); ++i) {
        const PackageFileEntry& entry = entries[i];
        const fs::path path = destination / paths[i];
        if (entry.directory) {
            fs::create_directories(path, ignored);
            continue;
        }
        fs::create_directories(path.parent_path(), ignored);
        OutputFile out(path);
        if (out.fd() < 0) {
            error = CannotWrite(path);
            return false;
        }
        switch (copier.Copy(runs[i], entry.size, entry.name, out.fd())) {
            case CopyResult::kOk:
                break;
            case CopyResult::kDamaged:
                error = pkg::messages::kDamaged;
                return false;
            case CopyResult::kWriteFailed:
                error = OutOfSpace(path);
                return false;
        }
        // A failure the system reports only at close must not pass as a finished file.
        if (!out.Close()) {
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
