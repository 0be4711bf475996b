// The bounded print always terminates, unlike the console's.
#include "platform/xapi/crt/snprintf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace xapi {
namespace {

TEST(SnprintfTest, FitsCutsAndTerminates) {
    const struct {
        size_t count;
        int result;
        const char* text;
    } cases[] = {
        {32, 8, "page 123"},  // fits
        {9, 8, "page 123"},   // exactly: count - 1 characters and the 0
        {8, -1, "page 12"},   // cut, still terminated
        {1, -1, ""},
    };
    for (const auto& c : cases) {
        char buffer[32];
        std::memset(buffer, 'x', sizeof(buffer));
        EXPECT_EQ(_snprintf(buffer, c.count, "page %d", 123), c.result) << "count " << c.count;
        EXPECT_STREQ(buffer, c.text) << "count " << c.count;
    }
}

TEST(SnprintfTest, NoRoomWritesNothing) {
    char buffer[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(_snprintf(buffer, 0, "%s", "text"), -1);
    EXPECT_EQ(buffer[0], 'a');
    EXPECT_EQ(_snprintf(nullptr, 4, "%s", "text"), -1);
}

}  // namespace
}  // namespace xapi
