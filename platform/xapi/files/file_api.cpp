// Open, read, size, seek and close of game files over POSIX descriptors.
#include "platform/xapi/files/file_api.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/xapi/files/handle_table.h"

namespace xapi {
namespace {

int DescriptorOf(Handle file) {
    int descriptor = -1;
    detail::WithHandle(file, [&](detail::HandleObject& object) {
        if (auto* open = std::get_if<detail::OpenFile>(&object)) descriptor = open->descriptor;
    });
    return descriptor;
}

}  // namespace

Handle CreateFileA(const char* path, uint32_t access, uint32_t /*share*/, uint32_t disposition) {
    if (path == nullptr || access != kGenericRead || disposition != kOpenExisting) {
        return kInvalidHandleValue;
    }
    std::optional<std::filesystem::path> resolved = ResolveGamePath(path);
    if (!resolved) return kInvalidHandleValue;
    int descriptor = ::open(resolved->c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return kInvalidHandleValue;
    struct stat info {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return kInvalidHandleValue;
    }
    return detail::AddHandle(detail::OpenFile{descriptor});
}

bool ReadFile(Handle file, void* buffer, uint32_t count, uint32_t* bytes_read) {
    if (bytes_read != nullptr) *bytes_read = 0;
    int descriptor = DescriptorOf(file);
    if (descriptor < 0 || (buffer == nullptr && count != 0)) return false;
    uint32_t total = 0;
    while (total < count) {
        ssize_t got = ::read(descriptor, static_cast<char*>(buffer) + total, count - total);
        if (got < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (got == 0) break;
        total += static_cast<uint32_t>(got);
    }
    if (bytes_read != nullptr) *bytes_read = total;
    return true;
}

uint32_t GetFileSize(Handle file, uint32_t* high) {
    int descriptor = DescriptorOf(file);
    struct stat info {};
    if (descriptor < 0 || ::fstat(descriptor, &info) != 0) return kInvalidFileSize;
    uint64_t size = static_cast<uint64_t>(info.st_size);
    if (high != nullptr) *high = static_cast<uint32_t>(size >> 32);
    return static_cast<uint32_t>(size);
}

uint32_t SetFilePointer(Handle file, int32_t distance, uint32_t method) {
    int descriptor = DescriptorOf(file);
    int whence = method == kFileBegin     ? SEEK_SET
                 : method == kFileCurrent ? SEEK_CUR
                 : method == kFileEnd     ? SEEK_END
                                          : -1;
    if (descriptor < 0 || whence < 0) return kInvalidSetFilePointer;
    // From the start the distance is an unsigned 32-bit position.
    off_t offset = method == kFileBegin ? static_cast<off_t>(static_cast<uint32_t>(distance))
                                        : static_cast<off_t>(distance);
    off_t position = ::lseek(descriptor, offset, whence);
    if (position < 0 || position >= static_cast<off_t>(kInvalidSetFilePointer)) {
        return kInvalidSetFilePointer;
    }
    return static_cast<uint32_t>(position);
}

bool CloseFileHandle(Handle handle) {
    std::unique_ptr<detail::HandleObject> object = detail::TakeHandle(handle);
    if (!object) return false;
    if (auto* open = std::get_if<detail::OpenFile>(object.get())) ::close(open->descriptor);
    return true;
}

}  // namespace xapi
