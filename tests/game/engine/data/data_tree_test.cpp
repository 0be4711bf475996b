#include "game/engine/data/data_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "tests/game/engine/data/tree_dump.h"
#include "tests/game/engine/files/file_system_fixture.h"

namespace game {

namespace {

struct DocumentCase {
    const char* what;
    std::string text;
    std::string tree;  // DumpTree of the root
};

// Documents that the cases include; they live in the same package.
const std::vector<PackageWriterEntry>& IncludedDocuments() {
    static const std::vector<PackageWriterEntry> documents = {
        {"inc.txt", "*x 9 *y 8 *z 3 *c { *q 1 } { *u 1 }"},
        {"self.txt", "*a 1 @self.txt\n*b 2"},
        {"ring_a.txt", "*a 1 @Ring_B.txt\n*a2 2"},
        {"ring_b.txt", "*b 1 @ring_a.txt\n*b2 2"},
    };
    return documents;
}

std::vector<DocumentCase> Cases() {
    const std::string long_value(3000, 'x');
    return {
        {"value typing",
         "*a 5 *b -5 *c +5 *d 1.5 *e 5. *f .5 *g 1e5 *h - *i e *j 1.2.3 *k true *l 0x10 "
         "*m 1,5 *n 3/4",
         "{a=3:5 b=6:-5 c=3:5 d=7:1.5 e=7:5 f=7:0.5 g=6:1 h=6:0 i=6:0 j=7:1.2 k=10:\"true\" "
         "l=10:\"0x10\" m=10:\"1,5\" n=10:\"3/4\"}"},
        {"quoted text keeps everything up to the quote or the line end",
         "*a \"x y {} // * @\" *b \"\" *c \"unclosed\n*d 1",
         "{a=10:\"x y {} // * @\" b=10:\"\" c=10:\"unclosed\" d=3:1}"},
        {"comments end values and lines", "*a 12// note\n*b 2 // note { } *c 3\n*d 4",
         "{a=3:12 b=3:2 d=3:4}"},
        {"the first of a repeated name stays",
         "*a 1 *a \"two\" *blk { *x 1 } *blk { *y 2 } { *u 1 } { *u 2 }",
         "{a=3:1 blk{x=3:1} {u=3:1} {u=3:2}}"},
        {"a value and a block may share a name; case matters", "*v 1 *v{*x 2} *V 3",
         "{V=3:3 v=3:1 v{x=3:2}}"},
        {"a name before } stays pending for the enclosing block", "*outer { *inner } 7",
         "{inner=3:7 outer{}}"},
        {"the empty name", "* 5", "{=3:5}"},
        {"a value before any name stops at once", "5 *a 1", "{}"},
        {"an extra } stops there", "*a 1 } *b 2", "{a=3:1}"},
        {"a missing } keeps the open blocks, not complete", "*a { *b 1", "{a{b=3:1}~}"},
        {"an include merges without replacing", "*x 1 @inc.txt\n*y 2",
         "{x=3:1 y=3:8 z=3:3 c{q=3:1} {u=3:1}}"},
        {"a missing include stops the parse", "*a 1 @missing.txt\n*b 2", "{a=3:1}"},
        {"a document including itself stops at the include", "*m 0 @self.txt\n*n 1",
         "{a=3:1 m=3:0 n=3:1}"},
        {"an include ring stops where it closes", "@ring_a.txt", "{a=3:1 a2=3:2 b=3:1}"},
        {"a name longer than its buffer stops the parse", "*a 1 *" + long_value + " 2 *c 3",
         "{a=3:1}"},
        {"a value longer than its buffer stops the parse", "*a 1 *b " + long_value + " *c 3",
         "{a=3:1}"},
        {"a quoted value longer than its buffer stops the parse",
         "*a 1 *b \"" + long_value + "\" *c 3", "{a=3:1}"},
        {"a value that fits its buffer exactly", "*b " + std::string(2047, 'y'),
         "{b=10:\"" + std::string(2047, 'y') + "\"}"},
    };
}

class DataTreeTest : public FileSystemFixture {
protected:
    void SetUp() override {
        FileSystemFixture::SetUp();
        std::vector<PackageWriterEntry> entries = IncludedDocuments();
        for (size_t i = 0; i < Cases().size(); ++i) {
            entries.push_back({"case" + std::to_string(i) + ".txt", Cases()[i].text});
        }
        entries.push_back(
            {"getters.txt",
             "*i 2.5 *n -2.5 *u -1 *f -1.5 *big 300 *s \"text\" *t true *h 4294967295"});
        entries.push_back({"tree.txt", "*named { *k 1 } { *v 1 } { *v 2 }"});
        WriteGamePackage("docs.pak", entries);
        StartFileSystem();
    }
};

TEST_F(DataTreeTest, ParsesEachCaseOfTheFormat) {
    const std::vector<DocumentCase> cases = Cases();
    for (size_t i = 0; i < cases.size(); ++i) {
        DataNodeRef root;
        EXPECT_TRUE(LoadDataTree(root, ("case" + std::to_string(i) + ".txt").c_str(), -1))
            << cases[i].what;
        EXPECT_EQ(root.document(), nullptr) << cases[i].what;  // dropped after the load
        EXPECT_EQ(DumpTree(root.node()), cases[i].tree) << cases[i].what;
    }
    DataNodeRef missing;
    EXPECT_FALSE(LoadDataTree(missing, "missing.txt", -1));
    EXPECT_EQ(missing.node(), nullptr);
    EXPECT_EQ(missing.document(), nullptr);
}

TEST_F(DataTreeTest, GettersConvertOrFallBackToTheDefault) {
    DataNodeRef root;
    ASSERT_TRUE(LoadDataTree(root, "getters.txt", -1));
    const DataNode& n = *root.node();
    EXPECT_EQ(n.GetInt("i", 0), 3);
    EXPECT_EQ(n.GetInt("n", 0), -3);
    EXPECT_EQ(n.GetUInt("u", 0), 4294967295u);
    EXPECT_EQ(n.GetUInt("f", 9), 0u);
    EXPECT_EQ(n.GetUInt("h", 0), 4294967295u);
    EXPECT_EQ(n.GetInt("h", 0), -1);
    EXPECT_FLOAT_EQ(n.GetFloat("big", 0.0f), 300.0f);
    EXPECT_TRUE(n.GetBool("big", false));
    EXPECT_TRUE(n.GetBool("i", true));  // a float is never a flag
    EXPECT_FALSE(n.GetBool("i", false));
    EXPECT_FALSE(n.GetBool("t", false));  // nor is the text "true"
    EXPECT_STREQ(n.GetString("big", "dflt"), "dflt");
    EXPECT_STREQ(n.GetString("s", "dflt"), "text");
    EXPECT_EQ(n.GetInt("s", 7), 7);
    EXPECT_EQ(n.GetUInt("s", 7), 7u);
    EXPECT_EQ(n.GetFloat("s", 7.5f), 7.5f);
    EXPECT_EQ(n.GetInt("absent", 12), 12);
    EXPECT_EQ(n.GetString("absent", nullptr), nullptr);
    EXPECT_TRUE(n.HasValue("s"));
    EXPECT_FALSE(n.HasValue("absent"));
}

TEST_F(DataTreeTest, HandlesWalkChildrenAndKeepThemAlive) {
    DataNodeRef root;
    ASSERT_TRUE(LoadDataTree(root, "tree.txt", -1));
    EXPECT_EQ(root.node()->child_count(), 2u);
    EXPECT_EQ(root.GetChildAt(0)->GetInt("v", 0), 1);
    EXPECT_EQ(root.GetChildAt(1)->GetInt("v", 0), 2);
    EXPECT_EQ(root.GetChildAt(2).node(), nullptr);  // index == count
    EXPECT_TRUE(root.node()->HasChild("named"));
    EXPECT_EQ(root.GetChild("missing").node(), nullptr);

    DataNodeRef empty;
    DataNodeRef from_empty = empty.GetChild("named");
    EXPECT_EQ(from_empty.node(), nullptr);
    EXPECT_EQ(from_empty.document(), nullptr);

    DataNodeRef named = root.GetChild("named");
    ASSERT_NE(named.node(), nullptr);
    EXPECT_EQ(named.node()->count(), 2);  // the parent's entry and this handle
    root.Reset();
    EXPECT_EQ(named.node()->count(), 1);  // the root is gone; the child lives on
    EXPECT_EQ(named->GetInt("k", 0), 1);
}

TEST_F(DataTreeTest, ADepthLimitLeavesStubsAndKeepsTheDocument) {
    DataNodeRef root;
    ASSERT_TRUE(LoadDataTree(root, "tree.txt", 0));
    ASSERT_NE(root.document(), nullptr);
    EXPECT_EQ(DumpTree(root.node()), "{named{}~ {}~ {}~}");
    const DataNode* stub = root.node()->FindChild("named");
    EXPECT_EQ(std::string(root.document()->text() + stub->block_offset(), stub->block_length()),
              " *k 1");
    DataTreeParser parser;
    DataNode* full = new DataNode(nullptr);
    EXPECT_TRUE(parser.ParseBlock(root.document()->text(), stub->block_offset(),
                                  stub->block_length(), -1, full));
    EXPECT_EQ(DumpTree(full), "{k=3:1}");
    full->Release();
}

TEST(DataTreeParserTest, DeepNestingStopsTheParse) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    const std::string text = std::string(100'000, '{') + std::string(100'000, '}');
    DataTreeParser parser;
    DataNode* root = parser.Parse(text.data(), static_cast<uint32_t>(text.size()), -1);
    ASSERT_NE(root, nullptr);
    int depth = 0;
    for (const DataNode* node = root; node->child_count() != 0; node = node->ChildAt(0)) ++depth;
    EXPECT_EQ(depth, kMaxOpenBlocks);
    root->Release();  // releasing the chain stays within the stack
}

TEST(DataTreeParserTest, AnEmptyBlockKeepsAnEmptySpan) {
    GameMemory memory;
    ASSERT_TRUE(memory.ready());
    for (const std::string text : {"*e {}", "*e {} }"}) {
        DataTreeParser parser;
        DataNode* root = parser.Parse(text.data(), static_cast<uint32_t>(text.size()), 0);
        ASSERT_NE(root, nullptr) << text;
        const DataNode* stub = root->FindChild("e");
        ASSERT_NE(stub, nullptr) << text;
        EXPECT_EQ(stub->block_length(), 0u) << text;
        EXPECT_LE(root->block_offset() + root->block_length(), text.size()) << text;
        // The stub's span is parsed later on; it must stay inside the text.
        DataNode* full = new DataNode(nullptr);
        EXPECT_TRUE(
            parser.ParseBlock(text.data(), stub->block_offset(), stub->block_length(), -1, full))
            << text;
        EXPECT_EQ(DumpTree(full), "{}") << text;
        full->Release();
        root->Release();
    }
}

}  // namespace

}  // namespace game
