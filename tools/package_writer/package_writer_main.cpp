// package_writer: builds a package of the game's container layout from a folder.
//
//   package_writer [--magic=LIVE|PIRS|CON] [--separation=0|1] [--chained]
//                  [--title-id=HEX] [--name=TEXT] FOLDER OUT_FILE
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tools/package_writer/folder_packer.h"
#include "tools/package_writer/package_builder.h"

namespace {

using wobblecrest::tools::BlockLayout;

int Usage() {
    std::fputs(
        "usage: package_writer [--magic=LIVE|PIRS|CON] [--separation=0|1] [--chained]\n"
        "                      [--title-id=HEX] [--name=TEXT] FOLDER OUT_FILE\n",
        stderr);
    return 1;
}

bool StartsWith(std::string_view text, std::string_view prefix, std::string_view& rest) {
    if (text.substr(0, prefix.size()) != prefix) return false;
    rest = text.substr(prefix.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    wobblecrest::tools::PackageOptions options;
    BlockLayout layout = BlockLayout::kContiguous;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string_view value;
        if (StartsWith(arg, "--magic=", value)) {
            options.magic = value == "CON" ? "CON " : std::string(value);
        } else if (StartsWith(arg, "--separation=", value)) {
            if (value != "0" && value != "1") return Usage();
            options.block_separation = value == "1" ? 1 : 0;
        } else if (arg == "--chained") {
            layout = BlockLayout::kChainReverse;
        } else if (StartsWith(arg, "--title-id=", value)) {
            options.title_id =
                static_cast<uint32_t>(std::strtoul(std::string(value).c_str(), nullptr, 16));
        } else if (StartsWith(arg, "--name=", value)) {
            options.display_name.assign(value.begin(), value.end());
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            positional.emplace_back(arg);
        }
    }
    if (positional.size() != 2) return Usage();

    wobblecrest::tools::PackageBuilder builder(options);
    std::string error;
    if (!wobblecrest::tools::AddFolderTree(builder, positional[0], layout, error) ||
        !builder.Write(positional[1], error)) {
        std::fprintf(stderr, "package_writer: %s\n", error.c_str());
        return 1;
    }
    return 0;
}
