// DataNodeRef: the handle through which game code holds a document block:
// a node and (only under a depth limit) its document, each a counted
// reference. Copies take their own references; destruction releases them.
// A document that failed to load gives a null node: test node() first.
#pragma once

#include <cstdint>

namespace game {

class DataNode;
class DataTree;

class DataNodeRef {
public:
    DataNodeRef() = default;
    DataNodeRef(const DataNodeRef& other);
    DataNodeRef& operator=(const DataNodeRef& other);
    DataNodeRef(DataNodeRef&& other) noexcept;
    DataNodeRef& operator=(DataNodeRef&& other) noexcept;
    ~DataNodeRef() { Reset(); }

    // Replace the pointer: the old one is released, the new one referenced.
    void SetNode(DataNode* node);
    void SetDocument(DataTree* document);
    // Take over a reference the caller already holds (fresh objects).
    void AdoptNode(DataNode* node);
    void AdoptDocument(DataTree* document);
    void Reset();

    // {named child or null, this handle's document}; {null, null} for a null node.
    DataNodeRef GetChild(const char* name) const;
    // The index-th unnamed child in document order, or a null node.
    DataNodeRef GetChildAt(uint32_t index) const;

    DataNode* node() const { return node_; }
    DataTree* document() const { return document_; }
    DataNode* operator->() const { return node_; }
    explicit operator bool() const { return node_ != nullptr; }

private:
    DataNode* node_ = nullptr;
    DataTree* document_ = nullptr;
};

}  // namespace game
