// DataNode: one block of a text property document (the root stands for the
// whole document). It holds its named values, its named child blocks and,
// in document order, its unnamed child blocks; every child entry holds one
// reference. The first value or named child of a name wins: later inserts of
// the same name leave the map as it is. Names compare byte by byte.
//
// The getters never fail: a missing name or a stored type that does not
// convert gives the caller's default.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/core/ref_counted.h"
#include "game/engine/data/variant.h"

namespace game {

class DataNode : public RefCounted {
public:
    using VariantMap = std::map<std::string, Variant, std::less<>>;
    using ChildMap = std::map<std::string, DataNode*, std::less<>>;

    // The parent is not a counted reference.
    explicit DataNode(DataNode* parent) : parent_(parent) {}
    ~DataNode() override;

    // Empties both maps and the list (releasing every child) and clears complete.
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

    // False (map unchanged) when the name is already there.
    bool InsertValue(std::string_view name, const Variant& value);
    // Takes over the caller's reference on success; false when the name is
    // already there (the caller keeps its reference).
    bool InsertChild(std::string_view name, DataNode* child);
    // Takes over the caller's reference.
    void AppendChild(DataNode* child);

    // The index-th unnamed child, null when index is not below the count.
    DataNode* ChildAt(uint32_t index) const;
    uint32_t child_count() const { return static_cast<uint32_t>(children_.size()); }

    DataNode* parent() const { return parent_; }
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

private:
    const Variant* FindValue(const char* name) const;

    DataNode* parent_;
    VariantMap values_;
    ChildMap named_children_;
    std::vector<DataNode*> children_;
    uint32_t block_offset_ = 0;
    uint32_t block_length_ = 0;
    bool complete_ = false;
};

}  // namespace game
