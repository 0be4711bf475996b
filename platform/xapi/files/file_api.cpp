// Open, read, size, seek and close of game files over standard C streams.
#include "platform/xapi/files/file_api.h"

#include <cstdio>
#include <system_error>

#include "platform/xapi/files/file_api_wiring.h"
#include "platform/xapi/files/handle_table.h"

namespace xapi {
namespace {

// Positions and sizes pass through `long`; it must hold every 32-bit position.
static_assert(sizeof(long) >= sizeof(int64_t));

std::FILE* StreamOf(Handle file) {
    std::FILE* stream = nullptr;
    detail::WithHandle(file, [&](detail::HandleObject& object) {
        if (auto* open = std::get_if<detail::OpenFile>(&object)) stream = open->stream;
    });
    return stream;
}

}  // namespace

Handle CreateFileA(const char* path, uint32_t access, uint32_t /*share*/, uint32_t disposition) {
    if (path == nullptr || access != kGenericRead || disposition != kOpenExisting) {
        return kInvalidHandleValue;
    }
    std::optional<std::filesystem::path> resolved = ResolveGamePath(path);
    std::error_code error;
    if (!resolved || !std::filesystem::is_regular_file(*resolved, error)) {
        return kInvalidHandleValue;
    }
    std::FILE* stream = std::fopen(resolved->c_str(), "rb");
    if (stream == nullptr) return kInvalidHandleValue;
    return detail::AddHandle(detail::OpenFile{stream});
}

bool ReadFile(Handle file, void* buffer, uint32_t count, uint32_t* bytes_read) {
    if (bytes_read != nullptr) *bytes_read = 0;
    std::FILE* stream = StreamOf(file);
    if (stream == nullptr || (buffer == nullptr && count != 0)) return false;
    std::clearerr(stream);
    const size_t total = std::fread(buffer, 1, count, stream);
    if (std::ferror(stream)) return false;
    if (bytes_read != nullptr) *bytes_read = static_cast<uint32_t>(total);
    return true;
}

uint32_t GetFileSize(Handle file, uint32_t* high) {
    std::FILE* stream = StreamOf(file);
    if (stream == nullptr) return kInvalidFileSize;
    const long position = std::ftell(stream);
    if (position < 0 || std::fseek(stream, 0, SEEK_END) != 0) return kInvalidFileSize;
    const long end = std::ftell(stream);
    if (std::fseek(stream, position, SEEK_SET) != 0 || end < 0) return kInvalidFileSize;
    const auto size = static_cast<uint64_t>(end);
    if (high != nullptr) *high = static_cast<uint32_t>(size >> 32);
    return static_cast<uint32_t>(size);
}

uint32_t SetFilePointer(Handle file, int32_t distance, uint32_t method) {
    std::FILE* stream = StreamOf(file);
    int whence = method == kFileBegin     ? SEEK_SET
                 : method == kFileCurrent ? SEEK_CUR
                 : method == kFileEnd     ? SEEK_END
                                          : -1;
    if (stream == nullptr || whence < 0) return kInvalidSetFilePointer;
    // From the start the distance is an unsigned 32-bit position.
    const long offset = method == kFileBegin ? static_cast<long>(static_cast<uint32_t>(distance))
                                             : static_cast<long>(distance);
    if (std::fseek(stream, offset, whence) != 0) return kInvalidSetFilePointer;
    const long position = std::ftell(stream);
    if (position < 0 || position >= static_cast<long>(kInvalidSetFilePointer)) {
        return kInvalidSetFilePointer;
    }
    return static_cast<uint32_t>(position);
}

bool CloseFileHandle(Handle handle) {
    std::unique_ptr<detail::HandleObject> object = detail::TakeHandle(handle);
    if (!object) return false;
    if (auto* open = std::get_if<detail::OpenFile>(object.get())) std::fclose(open->stream);
    return true;
}

}  // namespace xapi
