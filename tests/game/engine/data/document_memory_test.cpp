// Where a document's memory lives and when it comes back: one arena per
// parse over container memory (tag 18), freed once its last node is gone;
// nodes made outside a parse, and Variant strings, in tag-18 memory freed
// piece by piece.
#include <gtest/gtest.h>

#include <memory_resource>
#include <string>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/document_arena.h"
#include "game/engine/data/variant.h"
#include "game/engine/memory/game_allocator_adaptor.h"
#include "tests/game/engine/data/tree_dump.h"
#include "tests/support/document_fixture.h"

namespace game {

namespace {

using DocumentMemoryTest = test_support::DocumentFixture;

std::pmr::memory_resource* Tag18() { return GameMemoryResource<kMemoryTagContainer>::Get(); }

TEST_F(DocumentMemoryTest, ADocumentLivesInOneArenaOverTag18Memory) {
    const uint64_t before = GameBytesInUse();
    DataNodeRef root = Parse(
        "*long_name_of_a_value \"a text longer than any short string\" *n 1 "
        "*block { *inner \"x\" { *deep 2 } }");
    ASSERT_TRUE(root);
    DocumentArena* arena = root->arena();
    ASSERT_NE(arena, nullptr);
    auto* buffer = dynamic_cast<std::pmr::monotonic_buffer_resource*>(root->memory_resource());
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->upstream_resource(), Tag18());

    DataNode* block = root->FindChild("block");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->arena(), arena);
    EXPECT_EQ(block->ChildAt(0)->arena(), arena);
    const VariantString* text = root->values().front().value.string();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->get_allocator().resource(), root->memory_resource());

    // A child held alone keeps the whole arena; the last node gives it all back.
    DataNodeRef held = root.GetChild("block");
    root.Reset();
    EXPECT_GT(GameBytesInUse(), before);
    EXPECT_STREQ(held->GetString("inner", nullptr), "x");
    held.Reset();
    EXPECT_EQ(GameBytesInUse(), before);
}

TEST_F(DocumentMemoryTest, NodesMadeOutsideAParseFreeWhatTheyHold) {
    const uint64_t before = GameBytesInUse();
    {
        DataNodeRef document = Parse("*b 2 *shared { *k 1 } { *u 1 }");
        DataNode* node = new DataNode(nullptr);
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->arena(), nullptr);
        EXPECT_EQ(node->memory_resource(), Tag18());
        Variant text;
        text.SetString("a value longer than a short string keeps");
        EXPECT_TRUE(node->InsertValue("a name longer than a short string", text));
        EXPECT_FALSE(node->InsertValue("a name longer than a short string", Variant()));
        DataNode* child = new DataNode(node);
        EXPECT_TRUE(node->InsertChild("zz", child));
        EXPECT_FALSE(node->InsertChild("zz", child));
        // Merged from a document: values copied into the node's memory,
        // children shared with the document's arena.
        DataNode::Merge(node, document.node());
        EXPECT_EQ(DumpTree(node),
                  "{a name longer than a short string=10:\"a value longer than a short string "
                  "keeps\" b=3:2 shared{k=3:1} zz{}~ {u=3:1}}~");
        document.Reset();
        EXPECT_EQ(node->FindChild("shared")->GetInt("k", 0), 1);
        node->Release();
    }
    EXPECT_EQ(GameBytesInUse(), before);
}

TEST_F(DocumentMemoryTest, VariantStringsTakeTag18MemoryUnlessGivenAResource) {
    const uint64_t before = GameBytesInUse();
    {
        Variant value;
        value.SetString("a string longer than the short ones");
        ASSERT_NE(value.string(), nullptr);
        EXPECT_EQ(value.string()->get_allocator().resource(), Tag18());

        std::pmr::monotonic_buffer_resource local(Tag18());
        Variant copy;
        Variant::Copy(&copy, value, &local);
        EXPECT_EQ(copy.string()->get_allocator().resource(), &local);
        EXPECT_EQ(*copy.string(), *value.string());

        Variant moved(std::move(value));
        EXPECT_EQ(value.tag(), Variant::kEmpty);
        EXPECT_EQ(*moved.string(), "a string longer than the short ones");
    }
    EXPECT_EQ(GameBytesInUse(), before);
}

// Repeats settle when a block closes: the first of a name wins, in long
// blocks (sorted another way) as in short ones, and across blocks that
// close in any order.
TEST_F(DocumentMemoryTest, TheFirstOfARepeatedNameWinsInLongBlocks) {
    std::string text = "*outer {";
    std::string expected = "{";
    for (int i = 99; i >= 0; --i) text += " *v" + std::to_string(i) + " " + std::to_string(i);
    for (int i = 0; i < 100; ++i) text += " *v" + std::to_string(i) + " \"late\"";
    for (int i = 0; i < 50; ++i)
        text += " *b" + std::to_string(i) + " { *first " + std::to_string(i) + " }";
    for (int i = 0; i < 50; ++i) text += " *b" + std::to_string(i) + " { *second 1 }";
    text += " }";
    DataNodeRef root = Parse(text);
    ASSERT_TRUE(root);
    const DataNode* outer = root->FindChild("outer");
    ASSERT_NE(outer, nullptr);
    ASSERT_EQ(outer->values().size(), 100u);
    ASSERT_EQ(outer->named_children().size(), 50u);
    for (int i = 0; i < 100; ++i) {
        const std::string name = "v" + std::to_string(i);
        EXPECT_EQ(outer->FindValueTag(name.c_str()), Variant::kUInt32) << name;
        EXPECT_EQ(outer->GetInt(name.c_str(), -1), i) << name;
    }
    for (int i = 0; i < 50; ++i) {
        const std::string name = "b" + std::to_string(i);
        const DataNode* block = outer->FindChild(name.c_str());
        ASSERT_NE(block, nullptr) << name;
        EXPECT_EQ(block->GetInt("first", -1), i) << name;
        EXPECT_FALSE(block->HasValue("second")) << name;
    }
    for (size_t i = 1; i < outer->values().size(); ++i) {
        EXPECT_LT(outer->values()[i - 1].name, outer->values()[i].name);
    }
}

}  // namespace

}  // namespace game
