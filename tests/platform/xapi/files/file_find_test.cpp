#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/xapi/files/file_api.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "tests/support/temp_folder.h"

namespace {

using test_support::TempFolder;

struct Found {
    std::string name;
    bool folder;
    uint32_t size;
    bool operator==(const Found&) const = default;
};

std::vector<Found> FindAll(const char* pattern) {
    std::vector<Found> found;
    xapi::FindData data;
    xapi::Handle search = xapi::FindFirstFileA(pattern, &data);
    if (search == xapi::kInvalidHandleValue) return found;
    do {
        found.push_back(
            {data.name, (data.attributes & xapi::kFileAttributeDirectory) != 0, data.size});
    } while (xapi::FindNextFileA(search, &data));
    EXPECT_FALSE(xapi::FindNextFileA(search, &data));  // stays at the end
    EXPECT_TRUE(xapi::CloseFileHandle(search));
    EXPECT_FALSE(xapi::FindNextFileA(search, &data));  // closed
    return found;
}

class FileFindTest : public ::testing::Test {
protected:
    void SetUp() override {
        game_.Write("b.pak", "12345");
        game_.Write("A.PAK", "1");
        game_.Write("notes.txt", "");
        game_.Write("Sub/x.pak", "12");
        std::filesystem::create_directories(game_.path() / "empty");
        xapi::SetGameFolder(game_.path());
    }
    void TearDown() override { xapi::SetGameFolder({}); }

    TempFolder game_;
};

TEST_F(FileFindTest, ListsMatchingEntriesInNameOrder) {
    EXPECT_EQ(FindAll("game:\\*"), (std::vector<Found>{{"A.PAK", false, 1},
                                                       {"Sub", true, 0},
                                                       {"b.pak", false, 5},
                                                       {"empty", true, 0},
                                                       {"notes.txt", false, 0}}));
    EXPECT_EQ(FindAll("game:\\*.pak"),
              (std::vector<Found>{{"A.PAK", false, 1}, {"b.pak", false, 5}}));
    EXPECT_EQ(FindAll("game:\\sub\\?.pak"), (std::vector<Found>{{"x.pak", false, 2}}));
    EXPECT_EQ(FindAll("game:*.txt"), (std::vector<Found>{{"notes.txt", false, 0}}));
}

TEST_F(FileFindTest, FailsWhenNothingCanBeListed) {
    for (const char* pattern : {"game:\\empty\\*", "game:\\missing\\*", "game:\\*.zip",
                                "game:\\..\\*", "update:\\*", "\\*"}) {
        xapi::FindData data;
        EXPECT_EQ(xapi::FindFirstFileA(pattern, &data), xapi::kInvalidHandleValue) << pattern;
    }
}

}  // namespace
