#include "game/audio/safe_string.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace game {
namespace {

constexpr char kFill = '#';
constexpr size_t kBufferSize = 16;

using Buffer = std::array<char, kBufferSize>;

// A buffer holding `text` (terminated), the rest filled so writes show.
Buffer Holding(const std::string& text) {
    Buffer buffer;
    buffer.fill(kFill);
    text.copy(buffer.data(), text.size());
    buffer[text.size()] = '\0';
    return buffer;
}

// What is left after the string: the bytes from the terminator on, up to the
// buffer's end.
std::string Tail(const Buffer& buffer) {
    const std::string text(buffer.data());
    return std::string(buffer.data() + text.size(), buffer.size() - text.size());
}

struct Case {
    const char* name;
    const char* before;  // the string in dst
    const char* src;     // null: no source
    int32_t size;
    const char* after;
};

TEST(SafeStrCopyTest, CopiesWithinTheBound) {
    const Case cases[] = {
        {"fits", "old", "sound", 8, "sound"},
        {"cut to size - 1", "old", "abcdefghij", 4, "abc"},
        {"exactly size - 1", "", "abcdefg", 8, "abcdefg"},
        {"size 1", "old", "abc", 1, ""},
        {"null source", "old", nullptr, 8, ""},
        {"size 0 is no room", "old", "abc", 0, "old"},
        {"negative size is no room", "old", "abcdefghijklmnopqrstuvwxyz", -1, "old"},
        {"null source, no room", "old", nullptr, -5, "old"},
    };
    for (const Case& c : cases) {
        Buffer dst = Holding(c.before);
        EXPECT_EQ(SafeStrCopy(dst.data(), c.src, c.size), dst.data()) << c.name;
        EXPECT_STREQ(dst.data(), c.after) << c.name;
    }
}

TEST(SafeStrCopyTest, ZeroesTheRestOfTheBoundAndNothingBeyond) {
    Buffer dst = Holding("abcdefghijkl");
    SafeStrCopy(dst.data(), "ab", 8);
    EXPECT_EQ(Tail(dst), std::string("\0\0\0\0\0\0ijkl\0###", 14));
    EXPECT_EQ(SafeStrCopy(nullptr, "ab", 8), nullptr);
}

TEST(SafeStrCatTest, AppendsWithinTheBound) {
    const Case cases[] = {
        {"fits", "snd_", "jump", 16, "snd_jump"},
        {"cut to size - 1", "abc", "defghij", 6, "abcde"},
        {"full destination unchanged", "abcdefg", "xyz", 8, "abcdefg"},
        {"size 1", "", "abc", 1, ""},
        {"null source empties", "abc", nullptr, 8, ""},
        {"size 0 is no room", "abc", "def", 0, "abc"},
        {"negative size is no room", "abc", "defghijklmnopqrstuvwxyz", -1, "abc"},
        {"string longer than the bound", "abcdefghij", "xyz", 4, "abc"},
    };
    for (const Case& c : cases) {
        Buffer dst = Holding(c.before);
        EXPECT_EQ(SafeStrCat(dst.data(), c.src, c.size), dst.data()) << c.name;
        EXPECT_STREQ(dst.data(), c.after) << c.name;
    }
}

TEST(SafeStrCatTest, UnterminatedDestinationIsNotReadPastTheBound) {
    Buffer dst;
    dst.fill(kFill);
    SafeStrCat(dst.data(), "xyz", 6);
    EXPECT_STREQ(dst.data(), "#####");
    EXPECT_EQ(dst[6], kFill);
    EXPECT_EQ(SafeStrCat(nullptr, "ab", 8), nullptr);
}

}  // namespace
}  // namespace game
