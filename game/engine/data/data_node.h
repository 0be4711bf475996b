// DataNode: one block of a text property document (the root stands for the
// whole document). It holds its named values, its named child blocks and,
// in document order, its unnamed child blocks; every child entry holds one
// reference. The first value or named child of a name wins: later inserts of
// the same name leave the node as it is. Names compare byte by byte.
//
// Values and named children are flat lists sorted by name: a parse appends
// to them and sorts each node once, when its block closes (Seal), dropping
// the later entries of a repeated name then. Lookups search the sorted list,
// or the unsorted one front to back while its block is still being parsed.
//
// Nodes are made only with new: `new DataNode(parent)` in game memory, or
// Create in a document's arena (nodes, names, lists and strings all in it).
//
// The getters never fail: a missing name or a stored type that does not
// convert gives the caller's default.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "game/engine/core/ref_counted.h"
#include "game/engine/data/variant.h"

namespace game {

class DocumentArena;

class DataNode : public RefCounted {
public:
    // Names are kept in the node's own memory (see memory_resource).
    struct NamedValue {
        std::string_view name;
        Variant value;
    };
    struct NamedChild {
        std::string_view name;
        DataNode* node;
    };
    using VariantMap = std::pmr::vector<NamedValue>;
    using ChildMap = std::pmr::vector<NamedChild>;

    // A node with its lists and names in container memory (tag 18). The
    // parent is not a counted reference.
    explicit DataNode(DataNode* parent) : DataNode(parent, ContainerMemory()) {}
    DataNode(DataNode* parent, std::pmr::memory_resource* resource);
    ~DataNode() override;

    // A new node (one reference, the caller's) in the arena, holding a
    // reference on it; null when memory runs out.
    static DataNode* Create(DocumentArena* arena, DataNode* parent);

    // Game memory with tag 0, with room for the arena word below.
    static void* operator new(std::size_t size) noexcept;
    static void operator delete(void* object) noexcept;

    // Empties both lists of names and the list of unnamed children
    // (releasing every child) and clears complete.
    void Clear();

    // No reference is added.
    DataNode* FindChild(const char* name) const;
    bool HasChild(const char* name) const;
    // A value stored with tag 0 counts as absent.
    bool HasValue(const char* name) const;
    // The tag of the named value, 0 when absent.
    uint32_t FindValueTag(const char* name) const;

    int32_t GetInt(const char* name, int32_t default_value) const;
    uint32_t GetUInt(const char* name, uint32_t default_value) const;
    float GetFloat(const char* name, float default_value) const;
    // Points into the node's own string while the node and the value live.
    const char* GetString(const char* name, const char* default_value) const;
    bool GetBool(const char* name, bool default_value) const;

    // Values, named children and unnamed children of source that destination
    // lacks are added (children shared, each with a reference).
    static void Merge(DataNode* destination, const DataNode* source);

    // The inserts may throw std::bad_alloc, as the standard containers do.
    // False (node unchanged) when the name is already there.
    bool InsertValue(std::string_view name, const Variant& value);
    // Takes over the caller's reference on success; false when the name is
    // already there (the caller keeps its reference).
    bool InsertChild(std::string_view name, DataNode* child);
    // Takes over the caller's reference; false (and the child released) when
    // memory runs out.
    bool AppendChild(DataNode* child);

    // The index-th unnamed child, null when index is not below the count.
    DataNode* ChildAt(uint32_t index) const;
    uint32_t child_count() const { return static_cast<uint32_t>(children_.size()); }

    DataNode* parent() const { return parent_; }
    // Sorted by name once the node's block has been parsed.
    const VariantMap& values() const { return values_; }
    const ChildMap& named_children() const { return named_children_; }
    uint32_t block_offset() const { return block_offset_; }
    uint32_t block_length() const { return block_length_; }
    bool complete() const { return complete_; }
    void set_block(uint32_t offset, uint32_t length) {
        block_offset_ = offset;
        block_length_ = length;
    }
    void set_complete(bool complete) { complete_ = complete; }

    // The arena the node lives in, null for a node made with new.
    DocumentArena* arena() const;
    // Where the node's lists, names and strings live.
    std::pmr::memory_resource* memory_resource() const {
        return values_.get_allocator().resource();
    }

private:
    friend class DataTreeParser;

    static void* operator new(std::size_t size, DocumentArena* arena) noexcept;
    static void operator delete(void* object, DocumentArena* arena) noexcept;

    // Takes over the entries of [first, last) (their names are copied, their
    // values moved, their children's references taken and their node
    // pointers cleared): the first entry of each name wins (a later child is
    // released), and the node's own entries win over all of them. The range
    // is left reordered. Throws std::bad_alloc when memory runs out.
    void AdoptValues(NamedValue* first, NamedValue* last);
    void AdoptNamedChildren(NamedChild* first, NamedChild* last);
    // Append without looking for the name; Seal settles repeats.
    NamedValue& AppendValue(std::string_view name);
    void AppendNamedChild(std::string_view name, DataNode* child);
    // A copy of name in the node's memory; FreeName gives it back (nothing
    // to do in an arena, which is freed whole).
    std::string_view CopyName(std::string_view name);
    void FreeName(std::string_view name);
    // Sorts both lists by name, keeping the first entry of each name (a later
    // child is released); nothing to do on a sealed node.
    void Seal();
    const Variant* FindValue(const char* name) const;

    DataNode* parent_;
    VariantMap values_;
    ChildMap named_children_;
    std::pmr::vector<DataNode*> children_;
    uint32_t block_offset_ = 0;
    uint32_t block_length_ = 0;
    bool complete_ = false;
    bool sealed_ = true;
};

}  // namespace game
