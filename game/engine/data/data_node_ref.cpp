#include "game/engine/data/data_node_ref.h"

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_tree.h"

namespace game {

DataNodeRef::DataNodeRef(const DataNodeRef& other) {
    SetNode(other.node_);
    SetDocument(other.document_);
}

DataNodeRef& DataNodeRef::operator=(const DataNodeRef& other) {
    // Reference the new pointers before releasing the old (self-assignment).
    SetNode(other.node_);
    SetDocument(other.document_);
    return *this;
}

DataNodeRef::DataNodeRef(DataNodeRef&& other) noexcept
    : node_(other.node_), document_(other.document_) {
    other.node_ = nullptr;
    other.document_ = nullptr;
}

DataNodeRef& DataNodeRef::operator=(DataNodeRef&& other) noexcept {
    if (this != &other) {
        Reset();
        node_ = other.node_;
        document_ = other.document_;
        other.node_ = nullptr;
        other.document_ = nullptr;
    }
    return *this;
}

void DataNodeRef::SetNode(DataNode* node) {
    if (node != nullptr) node->AddRef();
    DataNode* old = node_;
    node_ = node;
    if (old != nullptr) old->Release();
}

void DataNodeRef::SetDocument(DataTree* document) {
    if (document != nullptr) document->AddRef();
    DataTree* old = document_;
    document_ = document;
    if (old != nullptr) old->Release();
}

void DataNodeRef::AdoptNode(DataNode* node) {
    SetNode(nullptr);
    node_ = node;
}

void DataNodeRef::AdoptDocument(DataTree* document) {
    SetDocument(nullptr);
    document_ = document;
}

void DataNodeRef::Reset() {
    SetNode(nullptr);
    SetDocument(nullptr);
}

DataNodeRef DataNodeRef::GetChild(const char* name) const {
    DataNodeRef out;
    if (node_ != nullptr) {
        out.SetNode(node_->FindChild(name));
        out.SetDocument(document_);
    }
    return out;
}

DataNodeRef DataNodeRef::GetChildAt(uint32_t index) const {
    DataNodeRef out;
    if (node_ != nullptr) {
        out.SetNode(node_->ChildAt(index));
        out.SetDocument(document_);
    }
    return out;
}

}  // namespace game
