// The in-screen browser's listing, navigation and what it hands back.
#include "host/setup/file_browser.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace wobblecrest {
namespace {

class FileBrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        root_.Write("dumps/b_dir/inner.pkg", "x");
        std::filesystem::create_directories(root_ / "dumps/A_dir");
        std::filesystem::create_directories(root_ / "dumps/.hidden_dir");
        root_.Write("dumps/z.pkg", "x");
        root_.Write("dumps/a.pkg", "x");
        root_.Write("dumps/.dotfile", "x");
    }

    static std::vector<std::string> Names(const FileBrowser& browser) {
        std::vector<std::string> names;
        for (const auto& entry : browser.entries()) {
            names.push_back(entry.name + (entry.folder ? "/" : ""));
        }
        return names;
    }

    test_support::TempFolder root_;
};

TEST_F(FileBrowserTest, ListsFoldersFirstAndHidesDotEntries) {
    FileBrowser browser;
    browser.Open(false, root_ / "dumps");
    EXPECT_TRUE(browser.is_open());
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"A_dir/", "b_dir/", "a.pkg", "z.pkg"}));
    browser.Open(true, root_ / "dumps");
    EXPECT_EQ(Names(browser), (std::vector<std::string>{"A_dir/", "b_dir/"}));
}

TEST_F(FileBrowserTest, ConfirmHandsBackTheRightKindOfPath) {
    FileBrowser files;
    files.Open(false, root_ / "dumps");
    EXPECT_FALSE(files.Confirm().has_value()) << "nothing selected";
    files.Select(1);  // a folder: not a file
    EXPECT_FALSE(files.Confirm().has_value());
    files.Select(3);
    EXPECT_EQ(files.Confirm(), (root_ / "dumps/z.pkg").string());
    files.Select(99);
    EXPECT_EQ(files.selected(), -1);

    FileBrowser folders;
    folders.Open(true, root_ / "dumps");
    EXPECT_EQ(folders.Confirm(), (root_ / "dumps").string()) << "the listed folder";
    folders.Select(1);
    EXPECT_EQ(folders.Confirm(), (root_ / "dumps/b_dir").string());
}

TEST_F(FileBrowserTest, NavigationStaysOnReadableFolders) {
    FileBrowser browser;
    browser.Open(false, root_ / "dumps");
    browser.Select(0);
    EXPECT_TRUE(browser.Enter(root_ / "dumps/b_dir"));
    EXPECT_EQ(Names(browser), std::vector<std::string>{"inner.pkg"});
    EXPECT_EQ(browser.selected(), -1);
    EXPECT_FALSE(browser.Enter(root_ / "dumps/missing"));
    EXPECT_EQ(browser.folder(), root_ / "dumps/b_dir");
    EXPECT_FALSE(browser.Enter(root_ / "dumps/a.pkg"));
    browser.Up();
    EXPECT_EQ(browser.folder(), root_ / "dumps");
    browser.Enter("/");
    browser.Up();  // the root has no parent
    EXPECT_EQ(browser.folder(), std::filesystem::path("/"));

    // A start folder that cannot be listed falls back to the root.
    browser.Open(true, root_ / "gone");
    EXPECT_EQ(browser.folder(), std::filesystem::path("/"));
    browser.Close();
    EXPECT_FALSE(browser.is_open());
}

}  // namespace
}  // namespace wobblecrest
