// Finding the game's package from a file or a folder the user chose.
#include "host/package/package_find.h"

#include <gtest/gtest.h>

#include "tests/host/package/package_fixtures.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;
using tools::PackageBuilder;
using tools::PackageOptions;

void MakePackage(const fs::path& path, uint32_t title_id = 0x4E4C07B3,
                 std::u16string name = u"Skitterby") {
    fs::create_directories(path.parent_path());
    PackageOptions options;
    options.title_id = title_id;
    options.display_name = std::move(name);
    PackageBuilder builder(options);
    builder.AddFile("default.xex", testing::Pattern(9000, 1));
    testing::WritePackage(builder, path);
}

TEST(FindPackage, ChosenFile) {
    TempFolder temp;
    MakePackage(temp / "game.pkg");
    MakePackage(temp / "other.pkg", 0x41560817, u"Other Game");
    testing::WriteFile(temp / "text.txt", "not a package");

    struct Case {
        const char* path;
        bool found;
        const char* error;
    };
    for (const Case& c :
         {Case{"game.pkg", true, ""},
          Case{"other.pkg", false, "That's a different game's package (Other Game)."},
          Case{"text.txt", false, "The file is too small to be an Xbox Live Arcade package."},
          Case{"missing", false, "Couldn't find that file or folder."}}) {
        SCOPED_TRACE(c.path);
        std::string error;
        const fs::path found = FindPackage(temp / c.path, error);
        EXPECT_EQ(found, c.found ? temp / c.path : fs::path());
        EXPECT_EQ(error, c.error);
    }
}

TEST(FindPackage, SearchesFourFoldersDown) {
    struct Case {
        const char* where;
        bool found;
    };
    for (const Case& c : {Case{"p", true}, Case{"a/b/c/d/p", true}, Case{"a/b/c/d/e/p", false}}) {
        SCOPED_TRACE(c.where);
        TempFolder temp;
        MakePackage(temp / c.where);
        std::string error;
        const fs::path found = FindPackage(temp.path(), error);
        EXPECT_EQ(found, c.found ? temp / c.where : fs::path());
        EXPECT_EQ(error, c.found ? "" : "No Skitterby package was found in that folder.");
    }
}

// Another game's package, a package cut below the size limit and a link to a
// package are all passed over.
TEST(FindPackage, SkipsOtherGamesSmallFilesAndLinks) {
    TempFolder temp;
    MakePackage(temp / "elsewhere" / "game.pkg");
    fs::create_directories(temp / "chosen");
    fs::create_symlink(temp / "elsewhere" / "game.pkg", temp / "chosen" / "link.pkg");
    fs::create_directory_symlink(temp / "elsewhere", temp / "chosen" / "linked-folder");
    MakePackage(temp / "chosen" / "other.pkg", 0x41560817);
    fs::copy_file(temp / "elsewhere" / "game.pkg", temp / "chosen" / "small.pkg");
    fs::resize_file(temp / "chosen" / "small.pkg", 0xB000 - 1);

    std::string error;
    EXPECT_EQ(FindPackage(temp / "chosen", error), fs::path());
    EXPECT_EQ(error, "No Skitterby package was found in that folder.");

    // At exactly the size limit the (cut but readable) package counts.
    fs::resize_file(temp / "chosen" / "small.pkg", 0xB000);
    error.clear();
    EXPECT_EQ(FindPackage(temp / "chosen", error), temp / "chosen" / "small.pkg");
}

}  // namespace
}  // namespace wobblecrest
