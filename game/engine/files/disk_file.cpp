#include "game/engine/files/disk_file.h"

#include <cstring>

#include "game/engine/files/fixed_text.h"
#include "game/engine/files/resource_name.h"
#include "platform/xapi/files/file_api.h"

namespace game {

namespace {

// folder + name into path, normalised for the platform; false when they do
// not fit (a cut path could name another file).
bool BuildPath(const char* folder, const char* name, char (&path)[kFileNameLength]) {
    size_t folder_length = folder ? std::strlen(folder) : 0;
    size_t name_length = std::strlen(name);
    if (folder_length + name_length >= kFileNameLength) return false;
    if (folder_length != 0) std::memcpy(path, folder, folder_length);
    std::memcpy(path + folder_length, name, name_length + 1);
    NormalizePlatformPath(path, kFileNameLength);
    return true;
}

uint32_t OpenUnder(const char* folder, const char* name) {
    char path[kFileNameLength];
    if (!BuildPath(folder, name, path)) return xapi::kInvalidHandleValue;
    return xapi::CreateFileA(path, xapi::kGenericRead, xapi::kFileShareRead, xapi::kOpenExisting);
}

}  // namespace

const char* GetDataFolder1() { return kDataFolder1; }
const char* GetDataFolder2() { return kDataFolder2; }

DiskFile::DiskFile(FileSystem* owner) : FileBase(owner) { ResetHandle(); }

DiskFile::~DiskFile() { Close(); }

void DiskFile::ResetHandle() { handle_ = xapi::kInvalidHandleValue; }

bool DiskFile::IsOpen() const { return handle_ != xapi::kInvalidHandleValue; }

bool DiskFile::Open(const char* name) {
    Close();
    if (name == nullptr) return false;
    handle_ = OpenUnder(GetDataFolder1(), name);
    if (!IsOpen()) handle_ = OpenUnder(GetDataFolder2(), name);
    if (!IsOpen()) return false;
    size_ = xapi::GetFileSize(handle_, nullptr);
    position_ = 0;
    CopyFixedText(name_, sizeof(name_), name);
    return true;
}

void DiskFile::Close() {
    if (IsOpen()) {
        xapi::CloseFileHandle(handle_);
        ResetHandle();
    }
    size_ = 0;
    name_[0] = '\0';
}

uint32_t DiskFile::Read(void* buffer, uint32_t count) {
    if (!IsOpen()) return 0;
    uint32_t got = 0;
    if (!xapi::ReadFile(handle_, buffer, count, &got)) return 0;
    position_ += got;
    return got;
}

bool DiskFile::Seek(uint32_t position) {
    if (!IsOpen()) return false;
    if (position == position_) return true;
    if (xapi::SetFilePointer(handle_, static_cast<int32_t>(position), xapi::kFileBegin) ==
        xapi::kInvalidSetFilePointer) {
        return false;
    }
    position_ = position;
    return true;
}

DiskFile* CreateDiskFile(FileSystem* owner, const char* name) {
    if (name == nullptr) return nullptr;
    DiskFile* file = new DiskFile(owner);
    if (file == nullptr) return nullptr;
    if (!file->Open(name)) {
        delete file;
        return nullptr;
    }
    return file;
}

}  // namespace game
