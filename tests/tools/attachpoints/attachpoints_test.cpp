#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/engine/resources/attach_point_table.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"
#include "tests/support/temp_folder.h"
#include "tools/attachpoints/attach_point_writer.h"

namespace {

using wobblecrest::tools::AttachTrack;
using wobblecrest::tools::BuildAttachPointBlob;
using wobblecrest::tools::ParseAttachTrack;

uint32_t Word(const uint8_t* record, int index) {
    const uint8_t* p = record + index * 4;
    return static_cast<uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

class AttachPointsToolTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(memory_.ready()); }
    game::GameMemory memory_;
};

TEST_F(AttachPointsToolTest, RootAndHandTracksReadBackThroughTheTable) {
    std::vector<AttachTrack> tracks(2);
    std::string error;
    ASSERT_TRUE(ParseAttachTrack("root=10,0;14,0;18,0", tracks[0], error)) << error;
    ASSERT_TRUE(ParseAttachTrack("hand=6,-12,1.5,0.5,0.25;7,-13", tracks[1], error)) << error;
    const std::string blob = BuildAttachPointBlob(tracks, error);
    ASSERT_FALSE(blob.empty()) << error;

    game::AttachPointTable table;
    game::MemoryFile file(blob);
    ASSERT_TRUE(table.Load(&file));
    EXPECT_EQ(table.entryCount(), 2u);
    EXPECT_EQ(table.recordCount(), 5u);

    // The root moves 4 pixels a frame: what root motion reads.
    for (uint32_t frame = 0; frame < 3; ++frame) {
        const uint8_t* record = table.GetRecord("root", frame);
        ASSERT_NE(record, nullptr) << frame;
        EXPECT_EQ(Word(record, 0), 10 + 4 * frame);
        EXPECT_EQ(Word(record, 1), 0u);
        EXPECT_EQ(std::bit_cast<float>(Word(record, 2)), 1.0f);
    }
    EXPECT_EQ(table.GetRecord("root", 3), nullptr);

    const uint8_t* hand = table.GetRecord("hand", 0);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(static_cast<int32_t>(Word(hand, 1)), -12);
    EXPECT_EQ(std::bit_cast<float>(Word(hand, 2)), 1.5f);
    EXPECT_EQ(std::bit_cast<float>(Word(hand, 3)), 0.5f);
    EXPECT_EQ(std::bit_cast<float>(Word(hand, 4)), 0.25f);
    EXPECT_EQ(static_cast<int32_t>(Word(table.GetRecord("hand", 1), 1)), -13);
}

TEST_F(AttachPointsToolTest, TheToolWritesABlobWithARootTrack) {
    test_support::TempFolder folder;
    const std::string out = (folder / "walk.apt").string();
    const std::string command = std::string(WOBBLECREST_ATTACHPOINTS) + " '" + out +
                                "' 'root=10,0;14,0' 'hand=6,-12;7,-13'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(out, std::ios::binary);
    const std::string blob((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

    game::AttachPointTable table;
    game::MemoryFile file(blob);
    ASSERT_TRUE(table.Load(&file));
    ASSERT_NE(table.GetRecord("root", 1), nullptr);
    EXPECT_EQ(Word(table.GetRecord("root", 1), 0), 14u);
    EXPECT_EQ(table.Find("hand")->FirstRecord(), 2u);

    const std::string bad = std::string(WOBBLECREST_ATTACHPOINTS) + " '" + out + "' 'root=1'";
    EXPECT_NE(std::system((bad + " 2>/dev/null").c_str()), 0);
}

TEST_F(AttachPointsToolTest, RefusesBadTracks) {
    AttachTrack track;
    std::string error;
    for (const char* text : {"root", "=1,2", "root=1", "root=1,2,3", "root=1,x", "root=1,2;;"}) {
        EXPECT_FALSE(ParseAttachTrack(text, track, error)) << text;
    }
    const std::vector<AttachTrack> long_name = {{std::string(65, 'n'), {{}}}};
    EXPECT_TRUE(BuildAttachPointBlob(long_name, error).empty());
    const std::vector<AttachTrack> full_name = {{std::string(64, 'n'), {{}}}};
    EXPECT_FALSE(BuildAttachPointBlob(full_name, error).empty());
}

}  // namespace
