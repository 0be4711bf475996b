#include "game/engine/files/disk_file.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/files/file_search.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game {

namespace {

class DiskFileTest : public FileSystemFixture {};

TEST_F(DiskFileTest, OpensFromTheFirstDataFolderFirst) {
    game_.Write("Both.bin", "game copy");
    update_.Write("both.bin", "update copy");
    update_.Write("only_update.bin", "update only");

    DiskFile file(nullptr);
    ASSERT_TRUE(file.Open("both.bin"));
    char buffer[32] = {};
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 9u);
    EXPECT_EQ(std::string(buffer, 9), "game copy");
    EXPECT_EQ(file.Read(buffer, sizeof(buffer)), 0u);  // at the end
    EXPECT_EQ(file.position(), file.GetSize());
    EXPECT_STREQ(file.GetName(), "both.bin");

    EXPECT_TRUE(file.Seek(9));  // the cached position
    EXPECT_TRUE(file.Seek(5));
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(std::string(buffer, 4), "copy");

    ASSERT_TRUE(file.Open("only_update.bin"));
    EXPECT_EQ(file.GetSize(), 11u);

    EXPECT_FALSE(file.Open("missing.bin"));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(file.GetSize(), 0u);
    EXPECT_STREQ(file.GetName(), "");
    EXPECT_FALSE(file.Seek(1));
    EXPECT_EQ(file.Read(buffer, 1), 0u);

    DiskFile never_opened(nullptr);
    never_opened.Close();
    EXPECT_EQ(never_opened.GetSize(), 0u);
}

TEST_F(DiskFileTest, NamesThatDoNotFitOrLeaveTheFoldersAreNotFound) {
    game_.Write("secret.bin", "s");
    const std::string long_name = std::string(kFileNameLength, 'a');
    // What the path cut to its field ("game:\\" and 249 characters) would name.
    game_.Write(long_name.substr(0, kFileNameLength - 1 - 6), "cut");
    EXPECT_EQ(CreateDiskFile(nullptr, long_name.c_str()), nullptr);
    EXPECT_EQ(CreateDiskFile(nullptr, "..\\secret.bin"), nullptr);
    EXPECT_EQ(CreateDiskFile(nullptr, nullptr), nullptr);
    DiskFile* file = CreateDiskFile(nullptr, "SECRET.BIN");
    ASSERT_NE(file, nullptr);
    delete file;
}

TEST_F(DiskFileTest, SearchPicksFilesWithTheExtension) {
    for (const char* name : {"abc", ".abc", "x.ABC", "x.abc", "readme.abc", "y.xabc", "a."}) {
        game_.Write(name, "");
    }
    std::filesystem::create_directories(game_.path() / "folder.abc");

    FileSearch search;
    ASSERT_TRUE(search.Begin(GetDataFolder1()));
    std::vector<std::string> found;
    FileSearchEntry entry;
    while (search.NextWithExtension("abc", &entry)) found.push_back(entry.name);
    EXPECT_EQ(found, (std::vector<std::string>{"readme.abc", "x.abc"}));

    ASSERT_TRUE(search.Begin(GetDataFolder1()));
    found.clear();
    while (search.NextWithExtension("", &entry)) found.push_back(entry.name);
    EXPECT_EQ(found, (std::vector<std::string>{"a."}));

    xapi::SetUpdateFolder(game_.path() / "no such folder");
    EXPECT_FALSE(search.Begin(GetDataFolder2()));
}

}  // namespace

}  // namespace game
