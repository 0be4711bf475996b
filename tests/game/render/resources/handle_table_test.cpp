#include "game/render/resources/handle_table.h"

#include <gtest/gtest.h>

#include <string>

#include "game/engine/memory/allocator.h"
#include "game/engine/memory/game_heap_state.h"
#include "game/render/resources/resource_library.h"
#include "tests/game/render/resources/test_resource.h"

namespace game {

namespace {

using test::Counters;
using test::TestResource;
using TestLibrary = ResourceLibrary<TestResource>;

int g_owner;

class HandleTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CreateGameHeap());
        ASSERT_TRUE(Allocator::Create());
        test::ResetCounters();
        library_ = new TestLibrary(&g_owner);
        ASSERT_NE(library_, nullptr);
        ASSERT_TRUE(library_->Init());
    }
    void TearDown() override {
        delete library_;
        Allocator::Destroy();
        DestroyGameHeap();
    }

    int32_t Count(int32_t id) { return library_->Get(id)->count(); }

    TestLibrary* library_ = nullptr;
};

TEST_F(HandleTableTest, CaseAndSlashVariantsShareOneObject) {
    const int32_t id = library_->Acquire("Textures\\Menu\\Logo.DDS", false);
    ASSERT_EQ(id, 0);
    EXPECT_EQ(library_->Acquire("textures/menu/logo.dds", false), id);
    EXPECT_EQ(library_->Find("TEXTURES/menu\\LOGO.dds"), id);
    EXPECT_EQ(Counters().loads, 1);
    EXPECT_EQ(Count(id), 2);
    EXPECT_EQ(library_->Get(id)->name(), "Textures\\Menu\\Logo.DDS");
    library_->Release(id);
    library_->Release(id);
}

TEST_F(HandleTableTest, LastReleaseDestroysFreesTheIdAndForgetsTheName) {
    const int32_t id = library_->Acquire("a", false);
    library_->Acquire("a", false);
    EXPECT_EQ(library_->Release(id), 1);
    EXPECT_EQ(Counters().destroyed, 0);
    EXPECT_EQ(library_->Release(id), 0);
    EXPECT_EQ(Counters().destroyed, 1);
    EXPECT_EQ(library_->Get(id), nullptr);
    EXPECT_EQ(library_->Find("a"), -1);
    // A free entry answers like an id out of range.
    EXPECT_EQ(library_->AddRef(id), 0);
    EXPECT_EQ(library_->Release(id), 0);
    EXPECT_EQ(library_->Acquire("b", false), id);  // reused
}

TEST_F(HandleTableTest, FreedIdsAreReusedLastFreedFirst) {
    for (int i = 0; i < 6; ++i) ASSERT_EQ(library_->Acquire(std::to_string(i).c_str(), false), i);
    library_->Release(3);
    library_->Release(5);
    EXPECT_EQ(library_->Acquire("x", false), 5);
    EXPECT_EQ(library_->Acquire("y", false), 3);
    EXPECT_EQ(library_->Acquire("z", false), 6);
}

TEST_F(HandleTableTest, IdsWithoutAnObjectTouchNothing) {
    library_->Acquire("a", false);
    for (int32_t id : {-1, 1, 1000, INT32_MIN}) {
        EXPECT_EQ(library_->Get(id), nullptr) << id;
        EXPECT_EQ(library_->GetObject(id), nullptr) << id;
        EXPECT_EQ(library_->AddRef(id), 0) << id;
        EXPECT_EQ(library_->Release(id), 0) << id;
    }
    EXPECT_EQ(Count(0), 1);
    EXPECT_EQ(library_->Find("missing"), -1);
}

TEST_F(HandleTableTest, AFailedLoadChangesNothing) {
    library_->Acquire("a", false);
    EXPECT_EQ(library_->Acquire("bad/one", false), -1);
    EXPECT_EQ(Counters().destroyed, 1);
    EXPECT_EQ(library_->entryCount(), 1u);
    EXPECT_EQ(library_->Find("bad/one"), -1);
    EXPECT_EQ(library_->Acquire("b", false), 1);
}

TEST_F(HandleTableTest, OnlyTheFirst255CharactersOfANameAreLookedUp) {
    const std::string long_name(300, 'n');
    const int32_t first = library_->Acquire(long_name.c_str(), false);
    const int32_t second = library_->Acquire(long_name.c_str(), false);
    EXPECT_NE(first, second);
    EXPECT_EQ(Counters().loads, 2);
    library_->Release(first);
    library_->Release(second);
}

TEST_F(HandleTableTest, ADuplicateNameAddedDirectlyGetsANewIdButFindKeepsTheFirst) {
    const int32_t first = library_->Acquire("dup", false);
    ResourceHandle* copy = library_->Create(false);
    ASSERT_TRUE(copy->Load("DUP"));
    const int32_t second = library_->Add(copy);
    EXPECT_NE(second, first);
    EXPECT_EQ(library_->Find("dup"), first);
    // Releasing the copy leaves the name with the first object.
    library_->Release(second);
    EXPECT_EQ(library_->Find("dup"), first);
    library_->Release(first);
    EXPECT_EQ(library_->Find("dup"), -1);
}

TEST_F(HandleTableTest, PinnedCountsStayExceptForExemptObjects) {
    const int32_t plain = library_->Acquire("plain", false);
    const int32_t exempt = library_->Acquire("exempt", true);
    library_->PinAll();
    EXPECT_TRUE(library_->pinned());
    EXPECT_EQ(library_->Get(plain)->mark(), 1);
    EXPECT_EQ(library_->Get(exempt)->mark(), 0);
    EXPECT_EQ(library_->AddRef(plain), 1);
    EXPECT_EQ(library_->Acquire("plain", false), plain);
    EXPECT_EQ(library_->Release(plain), 1);
    EXPECT_EQ(library_->Release(plain), 1);
    EXPECT_EQ(library_->AddRef(exempt), 2);
    EXPECT_EQ(library_->Release(exempt), 1);
    library_->UnpinAll();
    EXPECT_FALSE(library_->pinned());
    EXPECT_EQ(library_->Get(plain)->mark(), 0);
    EXPECT_EQ(Count(plain), 1);
    EXPECT_EQ(library_->Find("plain"), plain);
    EXPECT_EQ(Counters().destroyed, 0);
}

// Sound behaviour: an object acquired while pinned is never destroyed under
// its holders. UnpinAll takes it out of the index; its last release destroys
// it and frees the id, which meanwhile no other object can take.
TEST_F(HandleTableTest, UnpinAllLeavesAnObjectAcquiredWhilePinnedToItsHolders) {
    library_->PinAll();
    const int32_t id = library_->Acquire("new", false);
    EXPECT_EQ(library_->Acquire("new", false), id);
    EXPECT_EQ(Count(id), 2);  // counted as usual: it has no snapshot
    library_->UnpinAll();
    EXPECT_EQ(Counters().destroyed, 0);
    ASSERT_NE(library_->Get(id), nullptr);
    EXPECT_EQ(library_->Find("new"), -1);
    const int32_t fresh = library_->Acquire("new", false);
    EXPECT_NE(fresh, id);
    EXPECT_EQ(library_->Release(id), 1);
    EXPECT_EQ(library_->Release(id), 0);
    EXPECT_EQ(Counters().destroyed, 1);
    EXPECT_EQ(library_->Find("new"), fresh);
    EXPECT_NE(library_->Get(fresh), nullptr);
}

TEST_F(HandleTableTest, AnObjectAcquiredAndReleasedWhilePinnedDiesAtOnce) {
    library_->PinAll();
    const int32_t id = library_->Acquire("temp", false);
    EXPECT_EQ(library_->Release(id), 0);
    EXPECT_EQ(Counters().destroyed, 1);
    library_->UnpinAll();
    EXPECT_EQ(library_->Get(id), nullptr);
}

TEST_F(HandleTableTest, PinNewSnapshotsObjectsAddedWhilePinned) {
    library_->PinAll();
    library_->setPinNew(true);
    const int32_t id = library_->Acquire("kept", false);
    library_->setPinNew(false);
    EXPECT_EQ(library_->Get(id)->mark(), 1);
    EXPECT_EQ(library_->Release(id), 1);
    library_->UnpinAll();
    EXPECT_EQ(library_->Find("kept"), id);
    EXPECT_EQ(library_->Release(id), 0);
}

TEST_F(HandleTableTest, ClearForgetsEverythingAndIsHarmlessTwice) {
    const int32_t id = library_->Acquire("a", false);
    ResourceHandle* object = library_->Get(id);
    library_->Clear();
    EXPECT_FALSE(library_->ready());
    EXPECT_EQ(library_->entryCount(), 0u);
    EXPECT_EQ(library_->Get(id), nullptr);
    library_->Clear();
    EXPECT_EQ(library_->Acquire("a", false), -1);  // no lock any more
    object->Release();                             // the holder's reference
    EXPECT_EQ(Counters().destroyed, 1);
}

TEST_F(HandleTableTest, ObjectsKnowTheirLibraryAndOwner) {
    const int32_t id = library_->Acquire("a", true);
    auto* object = static_cast<TestResource*>(library_->Get(id));
    EXPECT_EQ(object->library(), library_);
    EXPECT_EQ(object->owner(), &g_owner);
    EXPECT_TRUE(object->pinExempt());
    EXPECT_EQ(object->GetBlobType(), test::kTestKind);
    EXPECT_EQ(object->GetType(), test::kTestKind);
    library_->Release(id);
}

TEST_F(HandleTableTest, ANewResourceHandleStartsEmpty) {
    ResourceHandle* object = library_->Create(true);
    EXPECT_EQ(object->count(), 1);
    EXPECT_EQ(object->mark(), 0);
    EXPECT_TRUE(object->name().empty());
    EXPECT_FALSE(object->loaded());
    EXPECT_EQ(object->storage(), nullptr);
    EXPECT_EQ(object->size(), 0u);
    EXPECT_EQ(object->GetRange(), nullptr);
    EXPECT_TRUE(object->pinExempt());
    // Deleting through the owner link destroys the whole object once.
    OwnerLink* link = object;
    delete link;
    EXPECT_EQ(Counters().destroyed, 1);
}

TEST_F(HandleTableTest, DeletingALibraryThroughItsOwnerLinkFreesIt) {
    auto* other = new TestLibrary(&g_owner);
    ASSERT_TRUE(other->Init());
    OwnerLink* link = other;
    EXPECT_EQ(link->owner(), &g_owner);
    delete link;  // ASan reports a leak or a bad free otherwise
}

}  // namespace

}  // namespace game
