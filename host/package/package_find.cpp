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

fs::path SearchFolder(const fs::path& folder) {
    std::error_code ec;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        const fs::directory_entry& entry = *it;
        std::error_code entry_ec;
        if (entry.is_directory(entry_ec) && !entry.is_symlink(entry_ec) &&
            it.depth() >= pkg::kMaxSearchDepth) {
            it.disable_recursion_pending();
            continue;
        }
        // Links are not followed: only the regular file itself counts.
        if (!fs::is_regular_file(entry.symlink_status(entry_ec))) continue;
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
        fs::path found = SearchFolder(path);
        if (found.empty()) error = pkg::messages::kNoPackageInFolder;
        return found;
    }
    error = pkg::messages::kPathNotFound;
    return {};
}

}  // namespace wobblecrest
