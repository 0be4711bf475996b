#include "game/engine/files/resource_blob.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/files/file_base.h"
#include "game/engine/files/resource_constants.h"
#include "tests/game/engine/files/blob_writer.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game {

namespace {

constexpr uint32_t kTestType = 3;

// A resource whose parser reads the first word of its body.
class WordResource : public ResourceBlob {
public:
    uint32_t GetType() const override { return kTestType; }
    bool Parse() override {
        parsed_with_range = GetRange() != nullptr;
        return parsed_with_range && GetRange()->Read(&first_word, sizeof(first_word));
    }
    void Unload() override {
        first_word = 0;
        ResourceBlob::Unload();
    }
    uint32_t first_word = 0;
    bool parsed_with_range = false;
};

class ResourceBlobTest : public FileSystemFixture {};

TEST_F(ResourceBlobTest, LoadsOnlyBlobsWithAGoodHeaderAndWholeBody) {
    const std::string body(64, '\x07');
    BlobHeader other_type;
    other_type.type = kTestType + 1;
    BlobHeader odd_size;
    odd_size.body_size = 33;
    BlobHeader empty;
    empty.body_size = 0;
    BlobHeader bad_magic;
    bad_magic.magic = 0x52535243;
    BlobHeader too_big;
    too_big.body_size = 0x7FFFFFE0;
    struct Case {
        const char* name;
        std::string bytes;
        bool loads;
        bool parser_saw_range;
    };
    const Case cases[] = {
        {"good.res", BuildBlob(kTestType, body), true, true},
        {"other_type.res", BuildBlob(other_type, body), false, false},
        {"bad_magic.res", BuildBlob(bad_magic, body), false, false},
        {"odd_size.res", BuildBlob(odd_size, body), false, false},
        {"short_body.res", BuildBlob(kTestType, body).substr(0, 32 + 40), false, false},
        {"short_header.res", BuildBlob(kTestType, body).substr(0, 31), false, false},
        {"too_big.res", BuildBlob(too_big, body), false, false},
        // The body is empty: the parser finds no range and fails the load.
        {"empty.res", BuildBlob(empty, ""), false, false},
    };
    std::vector<PackageWriterEntry> entries;
    for (const Case& c : cases) entries.push_back({c.name, c.bytes});
    // A zlib entry whose directory size (0) is below a header, while its
    // stream inflates a whole good blob: the size check must not wrap.
    entries.push_back(
        {"size_below_header.res", "", kMethodZlib, ZlibCompress(BuildBlob(kTestType, body))});
    WriteGamePackage("res.pak", entries);
    StartFileSystem();

    for (const Case& c : cases) {
        WordResource resource;
        EXPECT_EQ(resource.LoadFile(c.name), c.loads) << c.name;
        EXPECT_EQ(resource.loaded(), c.loads) << c.name;
        EXPECT_EQ(resource.parsed_with_range, c.parser_saw_range) << c.name;
        EXPECT_EQ(resource.storage() != nullptr, c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(resource.first_word, 0x07070707u) << c.name;
        }
    }

    WordResource resource;
    EXPECT_FALSE(resource.LoadFile("size_below_header.res"));
    EXPECT_FALSE(resource.LoadFile("bad_magic.res"));
    EXPECT_EQ(resource.header_value(), BlobHeader().value);  // kept even on failure
    EXPECT_FALSE(resource.LoadFile("missing.res"));
    EXPECT_FALSE(resource.Load(nullptr));
}

TEST_F(ResourceBlobTest, SetStorageHandsTheBufferToTheBlob) {
    WordResource resource;
    void* buffer = GameAlloc(32, ResourceBlob::GetMemoryTag(kTestType));
    ASSERT_NE(buffer, nullptr);
    EXPECT_TRUE(resource.SetStorage(buffer, 32));
    EXPECT_NE(resource.GetRange(), nullptr);
    resource.Destroy();  // frees it
    EXPECT_EQ(resource.storage(), nullptr);
    EXPECT_EQ(resource.GetRange(), nullptr);
    EXPECT_FALSE(resource.SetStorage(nullptr, 0));
    const std::string header = BuildBlob(kTestType, "");
    const auto* bytes = reinterpret_cast<const uint8_t*>(header.data());
    EXPECT_TRUE(ResourceBlob::CheckHeader(bytes, kTestType));
    EXPECT_FALSE(ResourceBlob::CheckHeader(bytes, kResourceTypeCount));
}

}  // namespace

}  // namespace game
