#include "platform/xapi/files/file_api.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xapi/files/file_api_wiring.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;

class FileApiTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.Write("Data/Level_01.TXT", "hello world");
        game_.Write("top.bin", std::string(100, 'x'));
        xapi::SetGameFolder(game_.path());
        xapi::SetUpdateFolder({});
    }
    void TearDown() override {
        xapi::SetGameFolder({});
        xapi::SetUpdateFolder({});
    }

    TempFolder game_;
};

TEST_F(FileApiTest, ResolvesGamePathsWithoutRegardToCase) {
    struct Case {
        const char* game_path;
        const char* expected;  // relative to the game folder; null: the folder itself
    };
    const Case cases[] = {
        {"game:\\data\\level_01.txt", "Data/Level_01.TXT"},
        {"GAME:\\DATA\\LEVEL_01.TXT", "Data/Level_01.TXT"},
        {"game:/data/level_01.txt", "Data/Level_01.TXT"},
        {"data\\level_01.txt", "Data/Level_01.TXT"},  // no device: below game:
        {"game:\\\\data\\.\\level_01.txt", "Data/Level_01.TXT"},
        {"game:\\data\\missing.txt", "Data/missing.txt"},
        {"game:\\", nullptr},
    };
    for (const Case& c : cases) {
        auto resolved = xapi::ResolveGamePath(c.game_path);
        ASSERT_TRUE(resolved.has_value()) << c.game_path;
        std::filesystem::path expected =
            c.expected ? (game_.path() / c.expected).lexically_normal() : game_.path();
        EXPECT_EQ(resolved->lexically_normal(), expected) << c.game_path;
    }
}

TEST_F(FileApiTest, RefusesPathsThatLeaveTheDeviceFolder) {
    const char* refused[] = {
        "game:\\..\\x",
        "..\\x",
        "game:\\data\\..\\top.bin",  // stays inside, but ".." is refused outright
        "game:\\data\\..",
        "\\etc\\passwd",
        "/etc/passwd",
        "c:\\windows\\win.ini",
        "update:\\top.bin",  // device not mapped
    };
    for (const char* path : refused) {
        EXPECT_FALSE(xapi::ResolveGamePath(path).has_value()) << path;
        EXPECT_EQ(
            xapi::CreateFileA(path, xapi::kGenericRead, xapi::kFileShareRead, xapi::kOpenExisting),
            xapi::kInvalidHandleValue)
            << path;
    }
    // A device component that looks absolute stays below the root.
    auto inside = xapi::ResolveGamePath("game:/etc/passwd");
    ASSERT_TRUE(inside.has_value());
    EXPECT_EQ(inside->lexically_normal(), (game_.path() / "etc/passwd").lexically_normal());
}

TEST_F(FileApiTest, ReadsSeeksAndSizesAnOpenFile) {
    xapi::Handle file = xapi::CreateFileA("game:\\data\\level_01.txt", xapi::kGenericRead,
                                          xapi::kFileShareRead, xapi::kOpenExisting);
    ASSERT_NE(file, xapi::kInvalidHandleValue);
    uint32_t high = 7;
    EXPECT_EQ(xapi::GetFileSize(file, &high), 11u);
    EXPECT_EQ(high, 0u);

    char buffer[32] = {};
    uint32_t got = 0;
    ASSERT_TRUE(xapi::ReadFile(file, buffer, 5, &got));
    EXPECT_EQ(std::string(buffer, got), "hello");
    EXPECT_EQ(xapi::SetFilePointer(file, 6, xapi::kFileBegin), 6u);
    ASSERT_TRUE(xapi::ReadFile(file, buffer, sizeof(buffer), &got));
    EXPECT_EQ(std::string(buffer, got), "world");
    // At the end a read succeeds with nothing.
    ASSERT_TRUE(xapi::ReadFile(file, buffer, sizeof(buffer), &got));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(xapi::SetFilePointer(file, -5, xapi::kFileEnd), 6u);
    EXPECT_EQ(xapi::SetFilePointer(file, -100, xapi::kFileCurrent), xapi::kInvalidSetFilePointer);

    EXPECT_TRUE(xapi::CloseFileHandle(file));
    EXPECT_FALSE(xapi::CloseFileHandle(file));
    EXPECT_FALSE(xapi::ReadFile(file, buffer, 1, &got));
    EXPECT_EQ(got, 0u);
    EXPECT_EQ(xapi::GetFileSize(file, nullptr), xapi::kInvalidFileSize);
}

TEST_F(FileApiTest, OpensOnlyExistingRegularFilesForReading) {
    auto open = [](const char* path, uint32_t access, uint32_t disposition) {
        return xapi::CreateFileA(path, access, xapi::kFileShareRead, disposition);
    };
    EXPECT_EQ(open("game:\\data", xapi::kGenericRead, xapi::kOpenExisting),
              xapi::kInvalidHandleValue);
    EXPECT_EQ(open("game:\\nothing.bin", xapi::kGenericRead, xapi::kOpenExisting),
              xapi::kInvalidHandleValue);
    EXPECT_EQ(open("game:\\top.bin", 0x40000000, xapi::kOpenExisting), xapi::kInvalidHandleValue);
    EXPECT_EQ(open("game:\\top.bin", xapi::kGenericRead, 2), xapi::kInvalidHandleValue);
    EXPECT_EQ(open(nullptr, xapi::kGenericRead, xapi::kOpenExisting), xapi::kInvalidHandleValue);

    xapi::SetUpdateFolder(game_.path() / "Data");
    xapi::Handle file = open("update:\\LEVEL_01.txt", xapi::kGenericRead, xapi::kOpenExisting);
    ASSERT_NE(file, xapi::kInvalidHandleValue);
    EXPECT_EQ(xapi::GetFileSize(file, nullptr), 11u);
    EXPECT_TRUE(xapi::CloseFileHandle(file));
}

}  // namespace
