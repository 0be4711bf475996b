#include "tools/package_writer/folder_packer.h"

#include <algorithm>
#include <vector>

namespace wobblecrest::tools {
namespace {

namespace fs = std::filesystem;

bool AddChildren(PackageBuilder& builder, const fs::path& folder, int16_t parent,
                 BlockLayout layout, std::string& error) {
    std::error_code ec;
    std::vector<fs::directory_entry> children;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        children.push_back(*it);
    }
    if (ec) return error = "cannot read " + folder.string() + ": " + ec.message(), false;
    std::sort(children.begin(), children.end());
    for (const fs::directory_entry& child : children) {
        const fs::file_status status = child.symlink_status(ec);
        std::string name = child.path().filename().string();
        if (fs::is_directory(status)) {
            const int16_t index = builder.AddFolder(name, parent);
            if (!AddChildren(builder, child.path(), index, layout, error)) return false;
        } else if (fs::is_regular_file(status)) {
            builder.AddFileFromDisk(std::move(name), child.path(), parent, layout);
        }
    }
    return true;
}

}  // namespace

bool AddFolderTree(PackageBuilder& builder, const fs::path& folder, BlockLayout layout,
                   std::string& error) {
    return AddChildren(builder, folder, -1, layout, error);
}

}  // namespace wobblecrest::tools
