#include "game/engine/files/compressed_reader.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/files/file_base.h"
#include "game/engine/files/file_system.h"
#include "game/engine/files/package_source.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game {

namespace {

// Bytes that do not repeat quickly, so that a misplaced chunk shows.
std::string Pattern(size_t size, uint32_t seed) {
    std::string out(size, '\0');
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        out[i] = static_cast<char>(seed >> 16);
    }
    return out;
}

class CompressedReaderTest : public FileSystemFixture {};

TEST_F(CompressedReaderTest, ReadsStoredAndZlibEntriesInOneRequestAndInSeveral) {
    const std::string big = Pattern(3'000'000, 7);
    const std::string small = "stored bytes of a small entry";
    WriteGamePackage("data.pak", {{"big.bin", big, kMethodZlib},
                                  {"small.txt", small, kMethodStored},
                                  {"empty.bin", "", kMethodZlib}});
    StartFileSystem();

    struct Case {
        const char* name;
        uint32_t step;
        const std::string* expected;
    };
    const std::string nothing;
    const Case cases[] = {
        {"big.bin", 3'000'000, &big},  // inflated in three output chunks
        {"big.bin", 1'000, &big},      // keeps the inflate state between calls
        {"big.bin", 700'001, &big},
        {"small.txt", 128, &small},  // never more than the entry's own bytes
        {"small.txt", 3, &small},
        {"empty.bin", 64, &nothing},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ReadAll(c.name, c.step) == *c.expected) << c.name << " step " << c.step;
    }

    FileBase* file = FileSystem::Get()->OpenFile("big.bin");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetSize(), 3'000'000u);
    EXPECT_STREQ(file->GetName(), "big.bin");
    std::string buffer(3'000'000, '\0');
    EXPECT_EQ(file->Read(buffer.data(), 3'000'000), 3'000'000u);
    EXPECT_EQ(file->Read(buffer.data(), 16), 0u);  // after the end of the stream
    FileSystem::CloseFile(file);
}

TEST_F(CompressedReaderTest, AStoredReadStopsAtTheEntryAndNeverWrapsIntoTheNext) {
    WriteGamePackage("data.pak",
                     {{"a.bin", std::string(100, 'a')}, {"b.bin", std::string(100, 'b')}});
    StartFileSystem();
    auto* reader = static_cast<CompressedReader*>(FileSystem::Get()->OpenFile("a.bin"));
    ASSERT_NE(reader, nullptr);
    std::string buffer(128, '\0');
    EXPECT_EQ(reader->Read(buffer.data(), 128), 100u);
    EXPECT_EQ(buffer.substr(0, 100), std::string(100, 'a'));
    EXPECT_EQ(buffer.substr(100), std::string(28, '\0'));  // b's bytes were not copied
    EXPECT_EQ(reader->position(), 100u);
    EXPECT_EQ(reader->Read(buffer.data(), 128), 0u);
    EXPECT_EQ(reader->position(), 100u);
    FileSystem::CloseFile(reader);
}

TEST_F(CompressedReaderTest, ACutStreamDeliversWhatInflatesAndThenNothing) {
    const std::string data = Pattern(200'000, 3);
    const std::string compressed = ZlibCompress(data);
    const std::string cut = compressed.substr(0, compressed.size() / 2);
    WriteGamePackage("data.pak", {{"cut.bin", data, kMethodZlib, cut},
                                  {"after.bin", std::string(4096, 'z')},
                                  {"odd.bin", "x", 7}});
    StartFileSystem();

    FileBase* file = FileSystem::Get()->OpenFile("cut.bin");
    ASSERT_NE(file, nullptr);
    std::string buffer(data.size(), '\0');
    const uint32_t got = file->Read(buffer.data(), static_cast<uint32_t>(buffer.size()));
    EXPECT_GT(got, 0u);
    EXPECT_LT(got, data.size());
    EXPECT_EQ(buffer.substr(0, got), data.substr(0, got));
    EXPECT_EQ(file->Read(buffer.data(), 1000), 0u);
    FileSystem::CloseFile(file);

    // A whole-file load of a cut entry fails rather than hand out a hole.
    uint32_t size = 1;
    EXPECT_EQ(FileSystem::LoadFile("cut.bin", kMemoryTagDefault, &size), nullptr);
    EXPECT_EQ(size, data.size());
    // An unknown method yields no data.
    EXPECT_EQ(ReadAll("odd.bin", 16), "");
}

TEST_F(CompressedReaderTest, TheWorkAreaIsLentToOneReaderAtATime) {
    WriteGamePackage("data.pak", {{"a.bin", "aaaa"}, {"b.bin", "bbbb", kMethodZlib}});
    FileSystem& files = StartFileSystem();

    FileBase* first = files.OpenFile("a.bin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(files.OpenFile("b.bin"), nullptr);  // even though a.bin is stored
    EXPECT_EQ(FileSystem::LoadFile("b.bin", kMemoryTagDefault, nullptr), nullptr);
    FileSystem::CloseFile(first);

    // A reader whose lookup fails keeps the area only until it is destroyed.
    CompressedReader probe(&files, files.sources().front());
    EXPECT_FALSE(probe.Open("missing.bin"));
    EXPECT_EQ(files.AcquireWorkArea(), nullptr);
    probe.Close();

    uint32_t size = 0;
    void* loaded = FileSystem::LoadFile("b.bin", kMemoryTagDefault, &size);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(std::string(static_cast<char*>(loaded), size), "bbbb");
    GameFree(loaded);
    FileSystem::CloseFile(nullptr);  // nothing happens
}

}  // namespace

}  // namespace game
