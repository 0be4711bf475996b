#include "host/entry_module_path.h"

#include <gtest/gtest.h>

namespace wobblecrest {
namespace {

TEST(EntryModulePathTest, Cases) {
    const std::pair<const char*, const char*> cases[] = {
        {"game:\\default.xex", "default.xex"},
        {"d:\\sub\\title.xex", "sub/title.xex"},
        {"GAME:\\default.xex", "GAME:/default.xex"},  // prefixes are case-sensitive
        {"D:\\default.xex", "D:/default.xex"},
        {"game:\\", ""},
        {"d:\\", ""},
        {"ab", ""},
        {"", ""},
        {"plain\\path.xex", "plain/path.xex"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(RelativeEntryModulePath(input), expected) << "input '" << input << "'";
    }
}

}  // namespace
}  // namespace wobblecrest
