// Builds the game's archives in memory: from a list of entries (the tests
// also write broken ones through the overrides), or from a folder's files.
#pragma once

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tools/byte_writer/byte_writer.h"
#include "tools/game_archive/game_archive_format.h"

namespace wobblecrest::tools {

struct GameArchiveEntry {
    GameArchiveEntry(std::string entry_name, std::string entry_data,
                     uint32_t entry_method = kGameArchiveStored,
                     std::optional<std::string> stored = std::nullopt)
        : name(std::move(entry_name)),
          data(std::move(entry_data)),
          method(entry_method),
          stored_override(std::move(stored)) {}

    std::string name;
    std::string data;
    uint32_t method;
    // Bytes written in place of the stored (or compressed) data, e.g. a cut stream.
    std::optional<std::string> stored_override;
};

struct GameArchiveOptions {
    uint32_t magic = kGameArchiveMagic;
    uint32_t version = kGameArchiveVersion;
    std::optional<uint32_t> entry_count;  // written in place of the real count
};

// zlib's stream of the data; throws std::runtime_error when zlib fails.
inline std::string ZlibCompress(const std::string& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                  reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()),
                  Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("compress2 failed");
    }
    out.resize(size);
    return out;
}

inline std::string BuildGameArchive(const std::vector<GameArchiveEntry>& entries,
                                    const GameArchiveOptions& options = {}) {
    std::string out;
    AppendBigEndian(out, options.magic);
    AppendBigEndian(out, options.version);
    AppendBigEndian(out, options.entry_count.value_or(static_cast<uint32_t>(entries.size())));
    out.append(kGameArchiveHeaderSize - out.size(), '\0');

    std::string directory;
    for (const GameArchiveEntry& entry : entries) {
        std::string stored = entry.stored_override.value_or(
            entry.method == kGameArchiveZlib ? ZlibCompress(entry.data) : entry.data);
        const uint32_t offset = static_cast<uint32_t>(out.size());
        out += stored;
        std::string record(kGameArchiveEntryNameSize, '\0');
        std::memcpy(record.data(), entry.name.data(),
                    std::min<size_t>(entry.name.size(), kGameArchiveEntryNameSize));
        AppendBigEndian(record, static_cast<uint32_t>(entry.data.size()));
        AppendBigEndian(record, static_cast<uint32_t>(stored.size()));
        AppendBigEndian(record, offset);
        AppendBigEndian(record, entry.method);
        record.append(kGameArchiveEntryTailSize, '\0');
        directory += record;
    }
    return out + directory;
}

// Appends the file's bytes as an entry of that name. False with a message
// when the file cannot be read or the name does not fit an entry.
inline bool AddArchiveFile(const std::filesystem::path& file, const std::string& name,
                           std::vector<GameArchiveEntry>& entries, std::string& error) {
    // The reader keeps names zero-terminated inside the field.
    if (name.size() >= kGameArchiveEntryNameSize) {
        error = "name too long for an archive entry: " + file.string();
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
        error = "cannot read " + file.string();
        return false;
    }
    entries.emplace_back(name, std::move(data));
    return true;
}

// An archive of the folder's regular files (not its sub-folders), stored
// under their file names in name order. False with a message when the folder
// cannot be read or a name does not fit an entry.
inline bool ArchiveFolder(const std::filesystem::path& folder, std::string& archive,
                          std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) files.push_back(it->path());
    }
    if (ec) {
        error = "cannot read " + folder.string() + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    std::vector<GameArchiveEntry> entries;
    for (const std::filesystem::path& file : files) {
        if (!AddArchiveFile(file, file.filename().string(), entries, error)) return false;
    }
    archive = BuildGameArchive(entries);
    return true;
}

// An archive of every regular file below root/folder, sub-folders included,
// each stored under its path from root with '/' between the parts, the way
// the game names it (e.g. "text/english/menus.txt"); the game looks names up
// in lower case. In name order; false with a message as ArchiveFolder.
inline bool ArchiveFolderTree(const std::filesystem::path& root, const std::string& folder,
                              std::string& archive, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> files;
    for (std::filesystem::recursive_directory_iterator it(root / folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec) && !it->is_symlink(ec)) files.push_back(it->path());
    }
    if (ec) {
        error = "cannot read " + (root / folder).string() + ": " + ec.message();
        return false;
    }
    std::sort(files.begin(), files.end());
    std::vector<GameArchiveEntry> entries;
    for (const std::filesystem::path& file : files) {
        const std::string name = file.lexically_relative(root).generic_string();
        if (!AddArchiveFile(file, name, entries, error)) return false;
    }
    archive = BuildGameArchive(entries);
    return true;
}

}  // namespace wobblecrest::tools
