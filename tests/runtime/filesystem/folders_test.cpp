#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <string>

#include "runtime/filesystem/filesystem.h"

namespace kiv::filesystem {
namespace {

// Sets or clears an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Folders, ExecutableFolderIsTheProgramsNotTheWorkingFolder) {
    std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(::testing::TempDir());
    std::filesystem::path folder = GetExecutableFolder();
    std::filesystem::current_path(before);
    EXPECT_TRUE(folder.is_absolute());
    EXPECT_TRUE(std::filesystem::exists(folder / "kiv_filesystem_test")) << folder;
}

TEST(Folders, UserFolderFromXdgDataHomeOrHome) {
    ScopedEnv home("HOME", "/home/tester");
    struct Case {
        const char* xdg;
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg"},
        {nullptr, "/home/tester/.local/share"},
        {"", "/home/tester/.local/share"},
        {"relative/dir", "/home/tester/.local/share"},
    };
    for (const Case& c : cases) {
        ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        EXPECT_EQ(GetUserFolder(), std::filesystem::path(c.expected))
            << (c.xdg ? c.xdg : "(unset)");
    }
}

TEST(Folders, UserFolderWithoutHomeUsesThePasswordDatabase) {
    ScopedEnv home("HOME", nullptr);
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    std::filesystem::path folder = GetUserFolder();
    EXPECT_TRUE(folder.is_absolute()) << folder;
    EXPECT_EQ(folder.filename(), "share");
}

TEST(Folders, PathFlagsAreRegisteredEmpty) {
    std::vector<cvar::FlagInfo> flags = cvar::ListFlags();
    for (const char* name :
         {"game_data_root", "user_data_root", "update_data_root", "cache_root", "metadata_root"}) {
        auto it = std::find_if(flags.begin(), flags.end(),
                               [&](const cvar::FlagInfo& info) { return info.name == name; });
        ASSERT_NE(it, flags.end()) << name;
        EXPECT_EQ(it->type, cvar::FlagType::kString) << name;
        EXPECT_EQ(it->default_value, "") << name;
    }
    const char* argv[] = {"program", "--cache_root=/tmp/c"};
    ASSERT_TRUE(cvar::ParseCommandLine(2, argv).ok());
    EXPECT_EQ(FLAGS_cache_root, "/tmp/c");
}

}  // namespace
}  // namespace kiv::filesystem
