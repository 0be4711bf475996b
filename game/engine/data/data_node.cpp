#include "game/engine/data/data_node.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <utility>

#include "game/engine/data/data_constants.h"
#include "game/engine/data/document_arena.h"
#include "game/engine/memory/game_alloc.h"

namespace game {

namespace {

// The word in front of every node: the arena it lives in, or null.
struct NodeHeader {
    DocumentArena* arena;
};
constexpr std::size_t kHeaderBytes = sizeof(NodeHeader);
static_assert(kHeaderBytes % kGameHeapAlignment == 0);

NodeHeader* HeaderOf(const void* object) {
    return reinterpret_cast<NodeHeader*>(
        const_cast<char*>(static_cast<const char*>(object) - kHeaderBytes));
}

// Byte-wise order and equality of names. Names are short and often share a
// prefix ("object1", "object2"): a plain loop beats a library call here.
bool NameBefore(std::string_view a, std::string_view b) {
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]);
    }
    return a.size() < b.size();
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) return false;
    }
    return true;
}

template <class Entry>
bool NameLess(const Entry& a, const Entry& b) {
    return NameBefore(a.name, b.name);
}

// Stable: entries of one name keep the order they were added in.
template <class Entry>
void SortByName(Entry* first, Entry* last) {
    const std::size_t count = static_cast<std::size_t>(last - first);
    if (count <= kSmallSortEntries) {
        for (std::size_t i = 1; i < count; ++i) {
            if (!NameLess(first[i], first[i - 1])) continue;
            Entry moving = std::move(first[i]);
            std::size_t j = i;
            for (; j > 0 && NameLess(moving, first[j - 1]); --j) first[j] = std::move(first[j - 1]);
            first[j] = std::move(moving);
        }
    } else {
        // A lambda, not a function pointer, so that the compare is inlined.
        auto less = [](const Entry& a, const Entry& b) { return NameLess(a, b); };
        if (!std::is_sorted(first, last, less)) std::stable_sort(first, last, less);
    }
}

// Sorts and keeps the first entry of each name at the front; drop(entry)
// runs on the others. Returns the end of the kept entries.
template <class Entry, class Drop>
Entry* SortAndDropRepeats(Entry* first, Entry* last, Drop drop) {
    SortByName(first, last);
    Entry* kept = first;
    for (Entry* entry = first; entry != last; ++entry) {
        if (kept != first && SameName(kept[-1].name, entry->name)) {
            drop(*entry);
            continue;
        }
        if (kept != entry) *kept = std::move(*entry);
        ++kept;
    }
    return kept;
}

template <class Entry, class Drop>
void SortAndDropRepeats(std::pmr::vector<Entry>& entries, Drop drop) {
    Entry* first = entries.data();
    Entry* kept = SortAndDropRepeats(first, first + entries.size(), drop);
    entries.erase(entries.begin() + (kept - first), entries.end());
}

// The first entry of the name: by binary search when sorted, else front to back.
template <class Entry>
const Entry* FindEntry(const std::pmr::vector<Entry>& entries, std::string_view name, bool sorted) {
    if (sorted) {
        auto it = std::lower_bound(
            entries.begin(), entries.end(), name,
            [](const Entry& entry, std::string_view key) { return NameBefore(entry.name, key); });
        return it != entries.end() && SameName(it->name, name) ? &*it : nullptr;
    }
    for (const Entry& entry : entries) {
        if (SameName(entry.name, name)) return &entry;
    }
    return nullptr;
}

}  // namespace

DataNode::DataNode(DataNode* parent, std::pmr::memory_resource* resource)
    : parent_(parent), values_(resource), named_children_(resource), children_(resource) {}

DataNode::~DataNode() {
    parent_ = nullptr;
    Clear();
}

void* DataNode::operator new(std::size_t size) noexcept {
    if (size > UINT32_MAX - kHeaderBytes) return nullptr;
    void* block = GameAlloc(static_cast<uint32_t>(size + kHeaderBytes), kMemoryTagDefault);
    if (block == nullptr) return nullptr;
    static_cast<NodeHeader*>(block)->arena = nullptr;
    return static_cast<char*>(block) + kHeaderBytes;
}

void* DataNode::operator new(std::size_t size, DocumentArena* arena) noexcept {
    void* block = nullptr;
    try {
        block = arena->resource()->allocate(size + kHeaderBytes, alignof(DataNode));
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    static_cast<NodeHeader*>(block)->arena = arena;
    arena->AddRef();
    return static_cast<char*>(block) + kHeaderBytes;
}

void DataNode::operator delete(void* object) noexcept {
    if (object == nullptr) return;
    NodeHeader* header = HeaderOf(object);
    // An arena's memory goes back all at once, when its last node is gone.
    if (header->arena != nullptr) {
        header->arena->Release();
    } else {
        GameDelete(header);
    }
}

void DataNode::operator delete(void* object, DocumentArena* arena) noexcept {
    if (object != nullptr) arena->Release();
}

DataNode* DataNode::Create(DocumentArena* arena, DataNode* parent) {
    return new (arena) DataNode(parent, arena->resource());
}

DocumentArena* DataNode::arena() const { return HeaderOf(this)->arena; }

void DataNode::Clear() {
    if (arena() != nullptr) {
        // Names, strings and list buffers of a node in an arena are arena
        // memory, freed with it: the lists are dropped after releasing the
        // children, without handing anything back piece by piece.
        for (NamedChild& entry : named_children_) {
            if (entry.node != nullptr) entry.node->Release();
        }
        for (DataNode* child : children_) {
            if (child != nullptr) child->Release();
        }
        std::pmr::memory_resource* resource = memory_resource();
        std::construct_at(&values_, resource);
        std::construct_at(&named_children_, resource);
        std::construct_at(&children_, resource);
    } else {
        for (NamedValue& entry : values_) FreeName(entry.name);
        values_.clear();
        // Take the lists first: a child's release may run arbitrary destructors.
        ChildMap named(named_children_.get_allocator());
        named.swap(named_children_);
        for (NamedChild& entry : named) {
            FreeName(entry.name);
            if (entry.node != nullptr) entry.node->Release();
        }
        std::pmr::vector<DataNode*> children(children_.get_allocator());
        children.swap(children_);
        for (DataNode* child : children) {
            if (child != nullptr) child->Release();
        }
    }
    complete_ = false;
    sealed_ = true;
}

void DataNode::Seal() {
    if (sealed_) return;
    SortAndDropRepeats(values_, [this](NamedValue& entry) {
        FreeName(entry.name);
        entry.value.Clear();
    });
    SortAndDropRepeats(named_children_, [this](NamedChild& entry) {
        // A repeated block name: its block was parsed as usual and is lost here.
        FreeName(entry.name);
        if (entry.node != nullptr) entry.node->Release();
        entry.node = nullptr;
    });
    sealed_ = true;
}

namespace {

// The names of entries [first, last) copied into one block of resource,
// each entry then viewing its copy.
template <class Entry>
void CopyNames(Entry* first, Entry* last, std::pmr::memory_resource* resource) {
    std::size_t total = 0;
    for (Entry* entry = first; entry != last; ++entry) total += entry->name.size();
    if (total == 0) return;
    char* copy = static_cast<char*>(resource->allocate(total, 1));
    for (Entry* entry = first; entry != last; ++entry) {
        if (entry->name.empty()) continue;
        std::memcpy(copy, entry->name.data(), entry->name.size());
        entry->name = std::string_view(copy, entry->name.size());
        copy += entry->name.size();
    }
}

}  // namespace

void DataNode::AdoptValues(NamedValue* first, NamedValue* last) {
    last = SortAndDropRepeats(first, last, [](NamedValue& entry) { entry.value.Clear(); });
    if (first == last) return;
    values_.reserve(values_.size() + static_cast<std::size_t>(last - first));
    // In an arena all the names go into one block (it frees nothing piece
    // by piece); elsewhere each is its own, copied as its entry is added.
    const bool in_arena = arena() != nullptr;
    if (in_arena) CopyNames(first, last, memory_resource());
    if (!values_.empty()) sealed_ = false;  // merged with what is there by Seal
    for (NamedValue* entry = first; entry != last; ++entry) {
        const std::string_view name = in_arena ? entry->name : CopyName(entry->name);
        values_.push_back(NamedValue{name, std::move(entry->value)});
    }
    Seal();
}

void DataNode::AdoptNamedChildren(NamedChild* first, NamedChild* last) {
    last = SortAndDropRepeats(first, last, [](NamedChild& entry) {
        // A repeated block name: its block was parsed as usual and is lost here.
        if (entry.node != nullptr) entry.node->Release();
        entry.node = nullptr;
    });
    if (first == last) return;
    named_children_.reserve(named_children_.size() + static_cast<std::size_t>(last - first));
    const bool in_arena = arena() != nullptr;
    if (in_arena) CopyNames(first, last, memory_resource());
    if (!named_children_.empty()) sealed_ = false;
    for (NamedChild* entry = first; entry != last; ++entry) {
        const std::string_view name = in_arena ? entry->name : CopyName(entry->name);
        named_children_.push_back(NamedChild{name, entry->node});
        entry->node = nullptr;  // the node's entry holds the reference now
    }
    Seal();
}

std::string_view DataNode::CopyName(std::string_view name) {
    if (name.empty()) return {};
    char* copy = static_cast<char*>(memory_resource()->allocate(name.size(), 1));
    std::memcpy(copy, name.data(), name.size());
    return {copy, name.size()};
}

void DataNode::FreeName(std::string_view name) {
    if (name.empty() || arena() != nullptr) return;
    memory_resource()->deallocate(const_cast<char*>(name.data()), name.size(), 1);
}

DataNode* DataNode::FindChild(const char* name) const {
    const NamedChild* entry = FindEntry(named_children_, name, sealed_);
    return entry ? entry->node : nullptr;
}

bool DataNode::HasChild(const char* name) const {
    return FindEntry(named_children_, name, sealed_) != nullptr;
}

const Variant* DataNode::FindValue(const char* name) const {
    const NamedValue* entry = FindEntry(values_, name, sealed_);
    return entry ? &entry->value : nullptr;
}

uint32_t DataNode::FindValueTag(const char* name) const {
    const Variant* value = FindValue(name);
    return value ? value->tag() : Variant::kEmpty;
}

bool DataNode::HasValue(const char* name) const { return FindValueTag(name) != Variant::kEmpty; }

int32_t DataNode::GetInt(const char* name, int32_t default_value) const {
    const Variant* value = FindValue(name);
    return value ? value->ToInt(default_value) : default_value;
}

uint32_t DataNode::GetUInt(const char* name, uint32_t default_value) const {
    const Variant* value = FindValue(name);
    return value ? value->ToUInt(default_value) : default_value;
}

float DataNode::GetFloat(const char* name, float default_value) const {
    const Variant* value = FindValue(name);
    return value ? value->ToFloat(default_value) : default_value;
}

const char* DataNode::GetString(const char* name, const char* default_value) const {
    const Variant* value = FindValue(name);
    const VariantString* text = value ? value->string() : nullptr;
    return text ? text->c_str() : default_value;
}

bool DataNode::GetBool(const char* name, bool default_value) const {
    const Variant* value = FindValue(name);
    return value ? value->ToBool(default_value) != 0 : default_value;
}

namespace {

// Room for one more entry, so that adding it cannot throw after its name is
// copied. Lists start with a few entries' room: most blocks hold a few values.
template <class Entry>
void ReserveOne(std::pmr::vector<Entry>& entries) {
    if (entries.size() < entries.capacity()) return;
    entries.reserve(entries.empty() ? kFirstListCapacity : entries.size() * 2);
}

template <class Entry>
typename std::pmr::vector<Entry>::iterator LowerBound(std::pmr::vector<Entry>& entries,
                                                      std::string_view name) {
    return std::lower_bound(
        entries.begin(), entries.end(), name,
        [](const Entry& entry, std::string_view key) { return NameBefore(entry.name, key); });
}

}  // namespace

DataNode::NamedValue& DataNode::AppendValue(std::string_view name) {
    ReserveOne(values_);
    NamedValue& entry = values_.emplace_back(NamedValue{CopyName(name), Variant()});
    sealed_ = false;
    return entry;
}

void DataNode::AppendNamedChild(std::string_view name, DataNode* child) {
    ReserveOne(named_children_);
    named_children_.push_back(NamedChild{CopyName(name), child});
    sealed_ = false;
}

bool DataNode::InsertValue(std::string_view name, const Variant& value) {
    Seal();
    auto it = LowerBound(values_, name);
    if (it != values_.end() && SameName(it->name, name)) return false;
    const auto index = it - values_.begin();
    ReserveOne(values_);
    NamedValue entry{CopyName(name), Variant()};
    Variant::Copy(&entry.value, value, memory_resource());
    values_.insert(values_.begin() + index, std::move(entry));
    return true;
}

bool DataNode::InsertChild(std::string_view name, DataNode* child) {
    Seal();
    auto it = LowerBound(named_children_, name);
    if (it != named_children_.end() && SameName(it->name, name)) return false;
    const auto index = it - named_children_.begin();
    ReserveOne(named_children_);
    named_children_.insert(named_children_.begin() + index, NamedChild{CopyName(name), child});
    return true;
}

bool DataNode::AppendChild(DataNode* child) {
    try {
        children_.push_back(child);
    } catch (const std::bad_alloc&) {
        if (child != nullptr) child->Release();
        return false;
    }
    return true;
}

DataNode* DataNode::ChildAt(uint32_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

void DataNode::Merge(DataNode* destination, const DataNode* source) {
    if (source == nullptr) return;
    // Appended after what the destination holds, so its own names win when
    // the lists are sealed.
    const bool was_sealed = destination->sealed_;
    destination->values_.reserve(destination->values_.size() + source->values_.size());
    for (const NamedValue& entry : source->values_) {
        NamedValue& added = destination->AppendValue(entry.name);
        Variant::Copy(&added.value, entry.value, destination->memory_resource());
    }
    for (const NamedChild& entry : source->named_children_) {
        if (entry.node == nullptr) continue;
        entry.node->AddRef();
        try {
            destination->AppendNamedChild(entry.name, entry.node);
        } catch (const std::bad_alloc&) {
            entry.node->Release();
            throw;
        }
    }
    destination->children_.reserve(destination->children_.size() + source->children_.size());
    for (DataNode* child : source->children_) {
        if (child == nullptr) continue;
        child->AddRef();
        destination->children_.push_back(child);
    }
    if (was_sealed) destination->Seal();
}

}  // namespace game
