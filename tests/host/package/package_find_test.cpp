// Finding the game's package from a file or a folder the user chose.
#include "host/package/package_find.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <set>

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

// A folder that cannot be opened for a reason other than permissions (here: no
// descriptor left, in a child process with a tight limit) is passed over; the
// search goes on and finds the package in the next folder.
TEST(FindPackage, PassesOverAFolderThatCannotBeOpened) {
    TempFolder temp;
    fs::create_directories(temp / "x");
    fs::create_directories(temp / "y");
    // The folder listed first gets the deep folders, the other the package.
    const fs::path first = fs::directory_iterator(temp.path())->path();
    const fs::path second = first.filename() == "x" ? temp / "y" : temp / "x";
    fs::create_directories(first / "a" / "b" / "c");
    MakePackage(second / "p");

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Leave three free descriptors: the chosen folder, one folder below it and
        // the package; "first/a/b" needs a fourth.
        std::set<int> open;
        if (DIR* dir = ::opendir("/proc/self/fd")) {
            while (const dirent* e = ::readdir(dir)) open.insert(std::atoi(e->d_name));
            open.erase(::dirfd(dir));
            ::closedir(dir);
        }
        rlim_t limit = 0;
        for (int free_below = 0; free_below < 3; ++limit) {
            if (!open.contains(static_cast<int>(limit))) ++free_below;
        }
        const rlimit tight{limit, limit};
        if (::setrlimit(RLIMIT_NOFILE, &tight) != 0) std::_Exit(2);
        std::string error;
        std::_Exit(FindPackage(temp.path(), error) == second / "p" ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// A FIFO or device given as the package is refused without opening it (the open
// would wait for a writer for ever); inside a folder it is passed over.
TEST(FindPackage, SpecialFilesAreNeverOpened) {
    TempFolder temp;
    ASSERT_EQ(::mkfifo((temp / "fifo").c_str(), 0600), 0);
    for (const fs::path& path : {temp / "fifo", fs::path("/dev/zero")}) {
        std::string error;
        EXPECT_EQ(FindPackage(path, error), fs::path());
        EXPECT_EQ(error, "Couldn't open the file.");
    }
    std::string error;
    EXPECT_EQ(FindPackage(temp.path(), error), fs::path());
    EXPECT_EQ(error, "No Skitterby package was found in that folder.");
}

}  // namespace
}  // namespace wobblecrest
