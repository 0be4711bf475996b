// The setup screen's layout arithmetic and the texts built from progress.
#include "host/setup/setup_layout.h"

#include <gtest/gtest.h>

#include <vector>

namespace wobblecrest::setup {
namespace {

struct FrameCase {
    float width, height;
    float left, content_width, top;
    bool wide;
    float panel_left, panel_width;
};

class ContentFrameTest : public ::testing::TestWithParam<FrameCase> {};

TEST_P(ContentFrameTest, PlacesColumnAndPanel) {
    const FrameCase& c = GetParam();
    const ContentFrame frame = ComputeContentFrame(c.width, c.height);
    EXPECT_FLOAT_EQ(frame.left, c.left);
    EXPECT_FLOAT_EQ(frame.width, c.content_width);
    EXPECT_FLOAT_EQ(frame.top, c.top);
    EXPECT_EQ(frame.wide, c.wide);
    EXPECT_FLOAT_EQ(frame.panel_left, c.panel_left);
    EXPECT_FLOAT_EQ(frame.panel_width, c.panel_width);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ContentFrameTest,
                         ::testing::Values(
                             // (720 - 620) / 2 = 50 below the header.
                             FrameCase{1280, 720, 72, 1136, 106, true, 488, 720},
                             // Short windows keep the smallest pad, tall ones the largest.
                             FrameCase{1280, 600, 72, 1136, 80, true, 488, 720},
                             FrameCase{1920, 1080, 392, 1136, 112, true, 808, 720},
                             // The narrow layout up to a content width of 899.
                             FrameCase{940, 700, 24, 892, 96, false, 24, 892},
                             FrameCase{948, 700, 24, 900, 96, true, 440, 484},
                             FrameCase{400, 300, 24, 352, 80, false, 24, 352}));

TEST(DashPiecesTest, PiecesEveryElevenCutAtTheEnd) {
    auto flat = [](float length) {
        std::vector<float> out;
        for (const Dash& d : DashPieces(length)) {
            out.push_back(d.start);
            out.push_back(d.end);
        }
        return out;
    };
    EXPECT_TRUE(flat(0).empty());
    EXPECT_EQ(flat(17), (std::vector<float>{0, 6, 11, 17}));
    EXPECT_EQ(flat(14), (std::vector<float>{0, 6, 11, 14}));
    EXPECT_EQ(flat(23), (std::vector<float>{0, 6, 11, 17, 22, 23}));
}

TEST(SourceNameTest, LastComponentOfEitherSeparator) {
    const std::pair<const char*, const char*> cases[] = {
        {"/home/me/dumps/ABCDEF0123", "ABCDEF0123"},
        {"D:\\dumps\\ABCDEF0123", "ABCDEF0123"},
        {"/mixed\\sep/name", "name"},
        {"/home/me/dumps/", "/home/me/dumps/"},  // nothing after the separator
        {"plain", "plain"},
    };
    for (const auto& [path, name] : cases) {
        EXPECT_EQ(SourceNameOf(path), name) << path;
    }
}

TEST(SourceNameTest, ShortenedAfterFortyCharacters) {
    const std::string forty(40, 'x');
    EXPECT_EQ(ShortenSourceName(forty), forty);
    EXPECT_EQ(ShortenSourceName(forty + "y"), forty + "...");
    // Characters, not bytes: two-byte letters are never split.
    std::string wide;
    for (int i = 0; i < 41; ++i) wide += "\xC3\xA9";
    EXPECT_EQ(ShortenSourceName(wide), wide.substr(0, 80) + "...");
    EXPECT_EQ(ShortenSourceName(wide.substr(0, 80)), wide.substr(0, 80));
}

TEST(ProgressTextTest, FractionAndMegabytes) {
    EXPECT_FLOAT_EQ(ProgressFraction(true, 0, 0), 1.0f);
    EXPECT_FLOAT_EQ(ProgressFraction(false, 500, 0), 0.0f);  // file list not read yet
    EXPECT_FLOAT_EQ(ProgressFraction(false, 25, 100), 0.25f);
    EXPECT_FLOAT_EQ(ProgressFraction(false, 120, 100), 1.0f);
    EXPECT_EQ(FormatMegabytes(0), "0 MB");
    EXPECT_EQ(FormatMegabytes(1048575), "0 MB");  // rounded down
    EXPECT_EQ(FormatMegabytes(5 * 1048576ull + 1), "5 MB");
    EXPECT_EQ(FormatMegabytes(5000ull * 1048576), "5000 MB");
}

}  // namespace
}  // namespace wobblecrest::setup
