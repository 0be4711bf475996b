#include "game/engine/files/file_search.h"

#include <cstring>

#include "game/engine/files/fixed_text.h"
#include "game/engine/files/resource_name.h"
#include "platform/xapi/files/file_api.h"

namespace game {

static_assert(FileSearch::kNoSearch == xapi::kInvalidHandleValue);

namespace {

void FillEntry(const xapi::FindData& data, FileSearchEntry* out) {
    if (out == nullptr) return;
    CopyFixedText(out->name, sizeof(out->name), data.name);
    out->directory = (data.attributes & xapi::kFileAttributeDirectory) != 0 ? 1 : 0;
}

}  // namespace

bool FileSearch::Begin(const char* folder) {
    Close();
    CopyFixedText(pattern_, sizeof(pattern_), folder);
    const size_t length = std::strlen(pattern_);
    CopyFixedText(pattern_ + length, sizeof(pattern_) - length, kSearchSuffix);
    NormalizePlatformPath(pattern_, kFileNameLength);
    first_call_ = true;
    xapi::FindData ignored;
    handle_ = xapi::FindFirstFileA(pattern_, &ignored);
    return handle_ != xapi::kInvalidHandleValue;
}

bool FileSearch::Next(FileSearchEntry* out) {
    xapi::FindData data;
    bool success;
    if (first_call_) {
        // Begin only learned whether the folder can be searched; start again
        // so that the first entry reaches the caller.
        Close();
        handle_ = xapi::FindFirstFileA(pattern_, &data);
        first_call_ = false;
        success = handle_ != xapi::kInvalidHandleValue;
    } else {
        success = xapi::FindNextFileA(handle_, &data);
    }
    if (success) FillEntry(data, out);
    return success;
}

bool FileSearch::NextWithExtension(const char* extension, FileSearchEntry* out) {
    const size_t extension_length = std::strlen(extension);
    FileSearchEntry entry;
    while (Next(&entry)) {
        const size_t name_length = std::strlen(entry.name);
        if (entry.directory || name_length <= extension_length + 1) continue;
        const char* tail = entry.name + name_length - extension_length;
        if (tail[-1] != '.' || std::memcmp(tail, extension, extension_length) != 0) continue;
        if (out != nullptr) *out = entry;
        return true;
    }
    return false;
}

void FileSearch::Close() {
    if (handle_ != xapi::kInvalidHandleValue) {
        xapi::CloseFileHandle(handle_);
        handle_ = xapi::kInvalidHandleValue;
    }
}

}  // namespace game
