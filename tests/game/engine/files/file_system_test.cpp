#include "game/engine/files/file_system.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "game/engine/files/file_base.h"
#include "game/engine/files/package_source.h"
#include "game/engine/memory/allocator.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game {

namespace {

class FileSystemTest : public FileSystemFixture {};

TEST_F(FileSystemTest, TheLaterMountedPackageWins) {
    WriteGamePackage("a.pak", {{"shared.txt", "from a"}, {"only_a.txt", "a"}});
    WriteGamePackage("b.pak", {{"shared.txt", "from b", kMethodZlib}});
    WriteUpdatePackage("c.pak", {{"data/level.txt", "from c"}});
    WriteGamePackage("notes.txt", {{"shared.txt", "not a package name"}});
    FileSystem& files = StartFileSystem();

    ASSERT_EQ(files.sources().size(), 3u);
    EXPECT_EQ(ReadAll("shared.txt", 64), "from b");
    EXPECT_EQ(ReadAll("only_a.txt", 64), "a");
    EXPECT_EQ(ReadAll("DATA\\Level.TXT", 64), "from c");  // names are normalised
    EXPECT_TRUE(files.Exists("data/level.txt"));
    EXPECT_FALSE(files.Exists("missing.txt"));
    EXPECT_EQ(files.OpenFile("missing.txt"), nullptr);

    // Init again clears the sources and mounts the same ones.
    EXPECT_TRUE(files.Init());
    EXPECT_EQ(files.sources().size(), 3u);
}

TEST_F(FileSystemTest, LoadFileRoundsTheBlockAndReportsTheRealSize) {
    WriteGamePackage("a.pak", {{"33.bin", std::string(33, 'q')}, {"empty.bin", ""}});
    StartFileSystem();

    uint32_t size = 0;
    void* block = FileSystem::LoadFile("33.bin", kMemoryTagText, &size);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(size, 33u);
    EXPECT_GE(Allocator::Get()->GetSize(block), 64u);
    EXPECT_EQ(std::string(static_cast<char*>(block), 33), std::string(33, 'q'));
    GameFree(block);

    block = FileSystem::LoadFile("33.bin", kMemoryTagText, nullptr);
    EXPECT_NE(block, nullptr);
    GameFree(block);

    size = 5;
    EXPECT_EQ(FileSystem::LoadFile("missing.bin", kMemoryTagText, &size), nullptr);
    EXPECT_EQ(size, 0u);
    // An empty file asks for 0 bytes, which the allocator answers with null.
    size = 5;
    EXPECT_EQ(FileSystem::LoadFile("empty.bin", kMemoryTagText, &size), nullptr);
    EXPECT_EQ(size, 0u);
}

TEST_F(FileSystemTest, LoadFileFailsAndFreesOnAShortRead) {
    // The directory claims 64 bytes; only 10 are stored.
    WriteGamePackage("a.pak",
                     {{"short.bin", std::string(64, 's'), kMethodStored, std::string(10, 's')}});
    StartFileSystem();
    const uint64_t before = GameMemory::HeapBytesInUse();
    uint32_t size = 0;
    EXPECT_EQ(FileSystem::LoadFile("short.bin", kMemoryTagText, &size), nullptr);
    EXPECT_EQ(size, 64u);
    EXPECT_EQ(GameMemory::HeapBytesInUse(), before);
}

TEST_F(FileSystemTest, PackagesWithBadHeadersOrDirectoriesAreNotMounted) {
    struct Case {
        const char* what;
        uint32_t magic;
        uint32_t version;
        std::optional<uint32_t> entry_count;
        bool mounts;
    };
    const Case cases[] = {
        {"good", kPackageMagic, 1, std::nullopt, true},
        {"version 2", kPackageMagic, 2, std::nullopt, false},
        {"wrong magic", 0x50414B43, 1, std::nullopt, false},
        {"count whose directory would overflow", kPackageMagic, 1, 0xE38E39, false},
        {"count beyond the file", kPackageMagic, 1, 1000, false},
    };
    for (const Case& c : cases) {
        PackageWriterOptions options;
        options.magic = c.magic;
        options.version = c.version;
        options.entry_count = c.entry_count;
        game_.Write("test.pak", BuildPackage({{"x.txt", "x"}, {"y.txt", "y"}}, options));
        PackageSource source(nullptr);
        EXPECT_EQ(source.Open("test.pak"), c.mounts) << c.what;
    }
    game_.Write("tiny.pak", "KCAP");
    PackageSource tiny(nullptr);
    EXPECT_FALSE(tiny.Open("tiny.pak"));
    EXPECT_FALSE(tiny.Open("absent.pak"));
}

TEST_F(FileSystemTest, DirectoryLookupsFollowTheEntryTable) {
    const std::string full_name(kPackageEntryNameSize, 'n');  // fills its field, no terminator
    WriteGamePackage("a.pak", {{"dup.txt", "first"},
                               {"dup.txt", "second"},
                               {"sprites/hero_01.png", "png"},
                               {full_name, "full"}});
    WriteGamePackage("empty.pak", {});
    FileSystem& files = StartFileSystem();
    ASSERT_EQ(files.sources().size(), 2u);
    const PackageSource& source = *files.sources().front();
    EXPECT_STREQ(source.path(), "a.pak");

    EXPECT_EQ(source.FindIdByName("dup.txt"), 0);
    EXPECT_EQ(ReadAll("dup.txt", 64), "first");
    EXPECT_EQ(source.FindIdByName("Sprites\\HERO_01.png"), 2);
    EXPECT_EQ(source.FindIdByName(full_name.c_str()), 3);
    EXPECT_EQ(source.FindIdByName((full_name + "x").c_str()), -1);
    EXPECT_EQ(source.EntryAt(-1), nullptr);
    EXPECT_EQ(source.EntryAt(4), nullptr);
    ASSERT_NE(source.EntryAt(3), nullptr);
    EXPECT_EQ(source.EntryAt(3)->size, 4u);
    EXPECT_EQ(files.sources().back()->entry_count(), 0u);
    EXPECT_EQ(files.sources().back()->FindIdByName("dup.txt"), -1);
}

TEST_F(FileSystemTest, LoaderThreadsShareTheWorkAreaOneAtATime) {
    WriteGamePackage("a.pak", {{"z.bin", std::string(5000, 'z'), kMethodZlib}});
    FileSystem& files = StartFileSystem();
    std::atomic<int> holders{0};
    std::atomic<int> overlaps{0};
    std::atomic<int> reads{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                FileBase* file = files.OpenFile("z.bin");
                if (file == nullptr) continue;
                if (holders.fetch_add(1) != 0) overlaps.fetch_add(1);
                std::string buffer(5000, '\0');
                if (file->Read(buffer.data(), 5000) == 5000 && buffer == std::string(5000, 'z')) {
                    reads.fetch_add(1);
                }
                holders.fetch_sub(1);
                FileSystem::CloseFile(file);
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(overlaps.load(), 0);
    EXPECT_GT(reads.load(), 0);
    EXPECT_NE(files.AcquireWorkArea(), nullptr);  // handed back every time
}

struct SaveLog {
    static inline std::vector<std::string> calls;
    static inline bool idle = true;
    static inline bool thumbnail_ok = true;
};

TEST_F(FileSystemTest, SaveActivityDrivesTheIndicatorCallbacks) {
    SaveLog::calls.clear();
    SaveLog::idle = true;
    FileSystem::SetSaveStorageHooks({
        .loadThumbnail = [](FileSystem*) { return SaveLog::thumbnail_ok; },
        .releaseThumbnail = [] { SaveLog::calls.push_back("release"); },
        .isIdle = [](FileSystem*) { return SaveLog::idle; },
    });
    FileSystem& files = StartFileSystem();
    SaveLog::calls.clear();

    files.BeginSaveActivity();  // no callbacks yet: only the timer
    EXPECT_EQ(files.activity_timer(), 0.0f);
    files.SetSaveCallbacks([](FileSystem*) { SaveLog::calls.push_back("started"); },
                           [](FileSystem*) { SaveLog::calls.push_back("finished"); },
                           [](FileSystem*) { SaveLog::calls.push_back("second started"); },
                           [](FileSystem*) { SaveLog::calls.push_back("second finished"); });
    files.BeginSaveActivity();
    SaveLog::idle = false;
    files.Update(kSaveIndicatorMinimumSeconds + 1.0f);  // a job still runs
    SaveLog::idle = true;
    files.Update(0.0f);
    EXPECT_EQ(SaveLog::calls, (std::vector<std::string>{"started", "finished", "second finished"}));

    SaveLog::calls.clear();
    FileSystem::Destroy();
    EXPECT_EQ(SaveLog::calls, std::vector<std::string>{"release"});

    SaveLog::thumbnail_ok = false;  // a missing thumbnail stops the start-up
    EXPECT_FALSE(FileSystem::Create());
    EXPECT_EQ(FileSystem::Get(), nullptr);
    SaveLog::thumbnail_ok = true;
    FileSystem::SetSaveStorageHooks({});
}

}  // namespace

}  // namespace game
