// Builds package files in memory for tests, fuzz seeds and benchmarks:
// a 32-byte header, the entries' stored bytes in order, then the directory.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/engine/files/files_constants.h"

namespace game {

struct PackageWriterEntry {
    PackageWriterEntry(std::string entry_name, std::string entry_data,
                       uint32_t entry_method = kMethodStored,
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

struct PackageWriterOptions {
    uint32_t magic = kPackageMagic;
    uint32_t version = kPackageVersion;
    std::optional<uint32_t> entry_count;  // written in place of the real count
};

inline void AppendBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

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

inline std::string BuildPackage(const std::vector<PackageWriterEntry>& entries,
                                const PackageWriterOptions& options = {}) {
    std::string out;
    AppendBigEndian(out, options.magic);
    AppendBigEndian(out, options.version);
    AppendBigEndian(out, options.entry_count.value_or(static_cast<uint32_t>(entries.size())));
    out.append(kPackageHeaderSize - out.size(), '\0');

    std::string directory;
    for (const PackageWriterEntry& entry : entries) {
        std::string stored = entry.stored_override.value_or(
            entry.method == kMethodZlib ? ZlibCompress(entry.data) : entry.data);
        const uint32_t offset = static_cast<uint32_t>(out.size());
        out += stored;
        std::string record(kPackageEntryNameSize, '\0');
        std::memcpy(record.data(), entry.name.data(),
                    std::min<size_t>(entry.name.size(), kPackageEntryNameSize));
        AppendBigEndian(record, static_cast<uint32_t>(entry.data.size()));
        AppendBigEndian(record, static_cast<uint32_t>(stored.size()));
        AppendBigEndian(record, offset);
        AppendBigEndian(record, entry.method);
        record.append(16, '\0');
        directory += record;
    }
    return out + directory;
}

}  // namespace game
