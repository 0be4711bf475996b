#include "host/package/package_find.h"

#include "host/package/package_constants.h"
#include "host/package/package_messages.h"
#include "host/package/package_reader.h"

namespace wobblecrest {
namespace {

namespace pkg = package;
namespace fs = std::filesystem;

bool IsGamePackage(const fs::path& path) {
    const PackageInfo info = ReadPackageInfo(path);
    return info.ok && info.title_id == pkg::kGameTitleId;
}

// Depth-first in the platform's directory order, entering folders up to four
// levels below the chosen one. A folder that cannot be read, for whatever
// reason, is passed over and the search goes on with the next entry.
fs::path SearchFolder(const fs::path& folder, int depth) {
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code entry_ec;
        // Links are not followed: only the entry itself counts.
        const fs::file_status status = entry.symlink_status(entry_ec);
        if (fs::is_directory(status)) {
            if (depth >= pkg::kMaxSearchDepth) continue;
            fs::path found = SearchFolder(entry.path(), depth + 1);
            if (!found.empty()) return found;
            continue;
        }
        // FIFOs, sockets and devices are never opened.
        if (!fs::is_regular_file(status)) continue;
        const uintmax_t size = entry.file_size(entry_ec);
        if (entry_ec || size < pkg::kMinPackageFileSize) continue;
        if (IsGamePackage(entry.path())) return entry.path();
    }
    return {};
}

}  // namespace

fs::path FindPackage(const fs::path& path, std::string& error) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (fs::exists(status) && !fs::is_directory(status)) {
        // Only a regular file is opened: a FIFO or device would block or never end.
        if (!fs::is_regular_file(status)) {
            error = pkg::messages::kCannotOpen;
            return {};
        }
        const PackageInfo info = ReadPackageInfo(path);
        if (!info.ok) {
            error = info.error;
            return {};
        }
        if (info.title_id != pkg::kGameTitleId) {
            error = std::string(pkg::messages::kOtherGamePrefix) + info.display_name +
                    std::string(pkg::messages::kOtherGameSuffix);
            return {};
        }
        return path;
    }
    if (fs::is_directory(status)) {
        fs::path found = SearchFolder(path, 0);
        if (found.empty()) error = pkg::messages::kNoPackageInFolder;
        return found;
    }
    error = pkg::messages::kPathNotFound;
    return {};
}

}  // namespace wobblecrest
