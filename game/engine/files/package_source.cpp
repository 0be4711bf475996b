#include "game/engine/files/package_source.h"

#include <cstring>
#include <string>

#include "game/engine/files/compressed_reader.h"
#include "game/engine/files/disk_file.h"
#include "game/engine/files/fixed_text.h"
#include "platform/xapi/byte_order.h"

namespace game {

namespace {

using xapi::ReadBE32;

void ToHostOrder(PackageEntry& entry) {
    uint32_t* words[] = {&entry.size, &entry.storedSize, &entry.offset, &entry.method};
    for (uint32_t* word : words) {
        uint8_t bytes[4];
        std::memcpy(bytes, word, 4);
        *word = ReadBE32(bytes);
    }
}

}  // namespace

PackageSource::PackageSource(FileSystem* file_system, WorkAreaLender* work_areas)
    : PackageDirectory(work_areas), file_system_(file_system) {}

PackageSource::~PackageSource() { Close(); }

bool PackageSource::Open(const char* path) {
    Close();
    file_ = CreateDiskFile(file_system_, path);
    open_ = file_ != nullptr;
    if (open_) {
        uint8_t header[kPackageHeaderSize] = {};
        file_->Read(header, sizeof(header));
        open_ = ReadBE32(header) == kPackageMagic && ReadBE32(header + 4) == kPackageVersion;
        entry_count_ = open_ ? ReadBE32(header + 8) : 0;
    }
    if (open_) open_ = LoadDirectory();
    if (open_) {
        for (uint32_t i = 0; i < entry_count_; ++i) {
            // The name may fill its field without a terminator: never read past it.
            const char* name = directory_[i].name;
            index_.emplace(std::string(name, strnlen(name, kPackageEntryNameSize)),
                           static_cast<int32_t>(i));
        }
        CopyFixedText(path_, sizeof(path_), path);
    }
    return open_;
}

bool PackageSource::LoadDirectory() {
    // The count is outside data: the directory must fit between the header
    // and the end of the file before anything is allocated for it.
    const uint64_t bytes = static_cast<uint64_t>(entry_count_) * kPackageEntrySize;
    const uint32_t file_size = file_->GetSize();
    if (entry_count_ > kMaxPackageEntries || file_size < kPackageHeaderSize ||
        bytes > file_size - kPackageHeaderSize) {
        return false;
    }
    if (entry_count_ == 0) return true;
    directory_ =
        static_cast<PackageEntry*>(GameAlloc(static_cast<uint32_t>(bytes), kMemoryTagFileData));
    if (directory_ == nullptr) return false;
    if (!file_->Seek(file_size - static_cast<uint32_t>(bytes))) return false;
    if (file_->Read(directory_, static_cast<uint32_t>(bytes)) != bytes) return false;
    for (uint32_t i = 0; i < entry_count_; ++i) ToHostOrder(directory_[i]);
    return true;
}

void PackageSource::Close() {
    if (file_ != nullptr) {
        delete file_;
        file_ = nullptr;
    }
    if (directory_ != nullptr) {
        GameFree(directory_);
        directory_ = nullptr;
    }
    entry_count_ = 0;
    index_.clear();
    path_[0] = '\0';
    open_ = false;
}

FileBase* PackageSource::OpenFile(const char* name) {
    if (name == nullptr) return nullptr;
    CompressedReader* reader = new CompressedReader(file_system_, this);
    if (reader == nullptr) return nullptr;
    if (!reader->Open(name)) {
        delete reader;
        return nullptr;
    }
    return reader;
}

}  // namespace game
