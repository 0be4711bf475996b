#include "game/engine/data/data_node.h"

namespace game {

DataNode::~DataNode() {
    parent_ = nullptr;
    Clear();
}

void DataNode::Clear() {
    values_.clear();
    // Take the containers first: a child's release may run arbitrary destructors.
    ChildMap named;
    named.swap(named_children_);
    for (auto& [name, child] : named) {
        if (child != nullptr) child->Release();
    }
    std::vector<DataNode*> children;
    children.swap(children_);
    for (DataNode* child : children) {
        if (child != nullptr) child->Release();
    }
    complete_ = false;
}

DataNode* DataNode::FindChild(const char* name) const {
    auto it = named_children_.find(std::string_view(name));
    return it == named_children_.end() ? nullptr : it->second;
}

bool DataNode::HasChild(const char* name) const {
    return named_children_.find(std::string_view(name)) != named_children_.end();
}

const Variant* DataNode::FindValue(const char* name) const {
    auto it = values_.find(std::string_view(name));
    return it == values_.end() ? nullptr : &it->second;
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
    const std::string* text = value ? value->string() : nullptr;
    return text ? text->c_str() : default_value;
}

bool DataNode::GetBool(const char* name, bool default_value) const {
    const Variant* value = FindValue(name);
    return value ? value->ToBool(default_value) != 0 : default_value;
}

bool DataNode::InsertValue(std::string_view name, const Variant& value) {
    if (values_.find(name) != values_.end()) return false;
    values_.emplace(std::string(name), value);
    return true;
}

bool DataNode::InsertChild(std::string_view name, DataNode* child) {
    return named_children_.emplace(std::string(name), child).second;
}

void DataNode::AppendChild(DataNode* child) { children_.push_back(child); }

DataNode* DataNode::ChildAt(uint32_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

void DataNode::Merge(DataNode* destination, const DataNode* source) {
    if (source == nullptr) return;
    for (const auto& [name, value] : source->values_) destination->InsertValue(name, value);
    for (const auto& [name, child] : source->named_children_) {
        if (child == nullptr) continue;
        child->AddRef();
        if (!destination->InsertChild(name, child)) child->Release();
    }
    destination->children_.reserve(destination->children_.size() + source->children_.size());
    for (DataNode* child : source->children_) {
        if (child == nullptr) continue;
        child->AddRef();
        destination->children_.push_back(child);
    }
}

}  // namespace game
