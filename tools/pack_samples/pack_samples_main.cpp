// pack_samples SAMPLES_DIR OUT_DIR [GENERATED_DIR]: packs our own demo
// content, with the demo executable image as its "default.xex", into the demo
// package OUT_DIR/skitterby-demo.pkg, which the program accepts as the
// game's. The game reads its data only from archives in its folder, so each
// folder of kArchivedFolders also goes in as one "<folder>.pak" beside the
// loose files, and so does each of kArchivedTrees, its files named by their
// paths. Content the build makes (GENERATED_DIR, e.g. the baked font)
// goes in as one "<folder>.pak" per sub-folder that holds files.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/game_archive/game_archive_writer.h"
#include "tools/package_writer/folder_packer.h"
#include "tools/package_writer/package_builder.h"
#include "tools/xex_writer/xex_writer.h"

namespace {
constexpr const char* kDemoPackageName = "skitterby-demo.pkg";
constexpr const char16_t* kDemoDisplayName = u"Skitterby demo content";
constexpr const char* kEntryImageName = "default.xex";
// The samples' folders the game reads as archives: the start-up settings,
// the shaders, the textures, the sprites and the fonts' icon list with its
// icons.
constexpr const char* kArchivedFolders[] = {"startup", "shaders", "textures", "sprites", "fonts"};
// The samples' folders whose files the game names with their folders: the
// string files, "text/<language>/<file>".
constexpr const char* kArchivedTrees[] = {"text"};

bool AddArchive(wobblecrest::tools::PackageBuilder& builder, const std::filesystem::path& folder,
                std::string& error) {
    std::string archive;
    if (!wobblecrest::tools::ArchiveFolder(folder, archive, error)) return false;
    builder.AddFile(folder.filename().string() + wobblecrest::tools::kGameArchiveExtension,
                    archive);
    return true;
}

bool AddArchives(wobblecrest::tools::PackageBuilder& builder, const std::filesystem::path& samples,
                 std::string& error) {
    for (const char* folder : kArchivedFolders) {
        if (!AddArchive(builder, samples / folder, error)) return false;
    }
    for (const char* folder : kArchivedTrees) {
        std::string archive;
        if (!wobblecrest::tools::ArchiveFolderTree(samples, folder, archive, error)) return false;
        builder.AddFile(std::string(folder) + wobblecrest::tools::kGameArchiveExtension, archive);
    }
    return true;
}

bool HoldsFiles(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_regular_file(ec)) return true;
    }
    return false;
}

bool AddGenerated(wobblecrest::tools::PackageBuilder& builder,
                  const std::filesystem::path& generated, std::string& error) {
    std::error_code ec;
    std::vector<std::filesystem::path> folders;
    for (std::filesystem::directory_iterator it(generated, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->is_directory(ec) && HoldsFiles(it->path())) folders.push_back(it->path());
    }
    if (ec) {
        error = "cannot read " + generated.string() + ": " + ec.message();
        return false;
    }
    std::sort(folders.begin(), folders.end());
    for (const std::filesystem::path& folder : folders) {
        if (!AddArchive(builder, folder, error)) return false;
    }
    return true;
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: pack_samples SAMPLES_DIR OUT_DIR [GENERATED_DIR]\n", stderr);
        return 1;
    }
    const std::filesystem::path samples = argv[1];
    if (std::filesystem::exists(samples / kEntryImageName)) {
        std::fprintf(stderr, "pack_samples: %s must not hold a %s of its own\n", argv[1],
                     kEntryImageName);
        return 1;
    }
    wobblecrest::tools::PackageOptions options;
    options.display_name = kDemoDisplayName;
    wobblecrest::tools::PackageBuilder builder(options);
    const std::vector<uint8_t> image =
        wobblecrest::tools::WriteXex(wobblecrest::tools::DemoXexSpec());
    builder.AddFile(kEntryImageName, std::string(image.begin(), image.end()));
    std::string error;
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    const std::filesystem::path out = std::filesystem::path(argv[2]) / kDemoPackageName;
    if (!wobblecrest::tools::AddFolderTree(builder, samples,
                                           wobblecrest::tools::BlockLayout::kContiguous, error) ||
        !AddArchives(builder, samples, error) ||
        (argc == 4 && !AddGenerated(builder, argv[3], error)) || !builder.Write(out, error)) {
        std::fprintf(stderr, "pack_samples: %s\n", error.c_str());
        return 1;
    }
    std::printf("%s\n", out.string().c_str());
    return 0;
}
