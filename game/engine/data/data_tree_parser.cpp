#include "game/engine/data/data_tree_parser.h"

#include <cstdio>
#include <string>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree.h"
#include "game/engine/data/variant.h"
#include "game/engine/files/resource_name.h"

namespace game {

namespace {

bool IsBlank(int c) { return c == 0 || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsLineEnd(int c) { return c == 0 || c == '\n' || c == '\r'; }
bool EndsToken(int c) { return IsBlank(c) || c == '{' || c == '}'; }

bool LoadChained(DataNodeRef& handle, const char* name, int32_t depth_limit,
                 const DataTreeParser::IncludeChain* chain) {
    handle.Reset();
    DataTree* document = new DataTree();
    if (document == nullptr) return false;
    handle.AdoptDocument(document);
    bool result = false;
    if (document->Open(name)) {
        DataTreeParser::IncludeChain link{name, chain, chain ? chain->depth + 1 : 0};
        DataTreeParser parser(&link);
        DataNode* root = parser.Parse(document->text(), document->text_size(), depth_limit);
        handle.AdoptNode(root);
        result = root != nullptr;
    }
    if (depth_limit < 0) handle.SetDocument(nullptr);
    return result;
}

}  // namespace

bool LoadDataTree(DataNodeRef& handle, const char* name, int32_t depth_limit) {
    return LoadChained(handle, name, depth_limit, nullptr);
}

DataTreeParser::~DataTreeParser() {
    if (orphans_ != nullptr) orphans_->Release();
}

int DataTreeParser::ReadChar() {
    if (read_ < text_end_) return static_cast<unsigned char>(*read_++);
    end_of_text_ = true;
    return 0;
}

void DataTreeParser::PushBack() {
    // A character that hit the end is never pushed back.
    if (!end_of_text_) --read_;
}

bool DataTreeParser::SkipComment(int& c) {
    if (c != '/') return false;
    int next = ReadChar();
    if (next != '/') {
        PushBack();
        return false;
    }
    do {
        c = ReadChar();
    } while (!IsLineEnd(c));
    return true;
}

DataNode* DataTreeParser::Parse(const char* text, uint32_t size, int32_t depth_limit) {
    pending_name_ = false;
    end_of_text_ = false;
    text_start_ = read_ = text_end_ = nullptr;
    depth_ = 0;
    current_ = nullptr;
    limit_ = -1;
    DataNode* root = new DataNode(nullptr);
    if (root == nullptr) return nullptr;
    ParseBlock(text, 0, size, depth_limit, root);
    return root;
}

bool DataTreeParser::ParseBlock(const char* text, uint32_t offset, uint32_t length,
                                int32_t depth_limit, DataNode* node) {
    pending_name_ = false;
    end_of_text_ = false;
    text_start_ = read_ = text_end_ = nullptr;
    depth_ = 0;
    limit_ = -1;
    current_ = node;
    if (text != nullptr && node != nullptr) {
        text_start_ = text;
        read_ = text + offset;
        text_end_ = read_ + length;
        limit_ = depth_limit;
        node->set_block(offset, length);
        node->set_complete(true);
    }
    bool last = true;
    while (true) {
        int c = ReadChar();
        if (end_of_text_ || !last) break;
        SkipComment(c);
        if (IsBlank(c)) continue;
        switch (c) {
            case '*':
                last = ParseName();
                break;
            case '@':
                last = ParseInclude();
                break;
            case '{':
                last = OpenBlock();
                break;
            case '}':
                last = CloseBlock();
                break;
            default:
                if (Beyond()) break;  // examined again as a new item
                PushBack();
                last = ParseProperty();
                break;
        }
    }
    return last && depth_ == 0;
}

bool DataTreeParser::ReadToken(char* buffer, bool stop_at_blanks) {
    uint32_t length = 0;
    bool fits = true;
    int c = ReadChar();
    while (true) {
        if (stop_at_blanks ? EndsToken(c) : IsLineEnd(c)) break;
        if (SkipComment(c)) break;
        if (length == kTokenBufferSize - 1) {
            fits = false;  // the parse stops here
            break;
        }
        buffer[length++] = static_cast<char>(c);
        c = ReadChar();
    }
    buffer[length] = '\0';
    PushBack();
    return fits;
}

bool DataTreeParser::ReadQuoted(char* buffer) {
    uint32_t length = 0;
    for (int c = ReadChar(); c != '"' && !IsLineEnd(c); c = ReadChar()) {
        if (length == kTokenBufferSize - 1) {
            buffer[length] = '\0';
            return false;
        }
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return true;
}

bool DataTreeParser::ParseName() {
    if (Beyond()) return true;  // the name's characters are then ignored as items
    if (!ReadToken(name_, true)) return false;
    pending_name_ = true;
    return true;
}

bool DataTreeParser::IncludeWouldRecurse(const char* name) const {
    if (chain_ != nullptr && chain_->depth + 1 >= kMaxIncludeDepth) return true;
    std::string key, other;
    NormalizeResourceName(name, key);
    for (const IncludeChain* link = chain_; link != nullptr; link = link->outer) {
        NormalizeResourceName(link->name, other);
        if (other == key) return true;
    }
    return false;
}

bool DataTreeParser::ParseInclude() {
    if (limit_ >= 0) return false;
    if (!ReadToken(include_, false)) return false;
    if (IncludeWouldRecurse(include_)) return false;
    DataNodeRef included;
    const bool loaded = LoadChained(included, include_, -1, chain_);
    if (loaded) DataNode::Merge(current_, included.node());
    return loaded;
}

bool DataTreeParser::OpenBlock() {
    if (depth_ >= kMaxOpenBlocks) return false;
    if (!Beyond()) {
        DataNode* node = new DataNode(current_);
        if (node == nullptr) return false;
        node->set_block(static_cast<uint32_t>(read_ - text_start_), 0);
        node->set_complete(false);
        if (pending_name_) {
            pending_name_ = false;
            if (!current_->InsertChild(name_, node)) {
                // A repeated name: parsed as usual, then lost with the parse.
                if (orphans_ == nullptr) orphans_ = new DataNode(nullptr);
                if (orphans_ == nullptr) {
                    node->Release();
                    return false;
                }
                orphans_->AppendChild(node);
            }
        } else {
            current_->AppendChild(node);
        }
        current_ = node;
    }
    ++depth_;
    return true;
}

bool DataTreeParser::CloseBlock() {
    if (!Beyond()) current_->set_complete(true);
    const bool was_open = depth_ > 0;
    if (was_open) --depth_;
    if (!Beyond()) {
        // The span ends one character before the closing brace; an empty
        // block ("{}", or a stray brace on the root) has none, not a wrapped one.
        const uint32_t span = static_cast<uint32_t>(read_ - text_start_) - current_->block_offset();
        current_->set_block(current_->block_offset(), span > 2 ? span - 2 : 0);
        current_ = current_->parent();
    }
    return current_ != nullptr && was_open;
}

bool DataTreeParser::ParseProperty() {
    if (Beyond()) return true;
    if (!pending_name_) return false;
    ReadChar();
    PushBack();
    uint32_t hint = 0;
    bool fits;
    if (ReadChar() == '"') {
        hint = Variant::kString;
        fits = ReadQuoted(value_);
    } else {
        PushBack();
        fits = ReadToken(value_, true);
    }
    if (!fits) return false;
    Variant value;
    ParseValue(value_, &value, hint);
    current_->InsertValue(name_, value);
    pending_name_ = false;
    return true;
}

void DataTreeParser::ParseValue(const char* text, Variant* value, uint32_t hint) {
    value->Clear();
    if (hint == Variant::kString || !IsNumberText(text)) {
        value->SetString(text);
    } else if (IsFloatText(text)) {
        float number = 0.0f;
        std::sscanf(text, kScanFloat, &number);
        value->SetFloat(number);
    } else if (IsUnsignedText(text)) {
        unsigned int number = 0;
        std::sscanf(text, kScanUnsigned, &number);
        value->SetUInt32(number);
    } else {
        int number = 0;
        std::sscanf(text, kScanSigned, &number);
        value->SetInt32(number);
    }
}

bool DataTreeParser::IsNumberText(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (!(*c >= '0' && *c <= '9') && *c != '+' && *c != '-' && *c != '.' && *c != 'e' &&
            *c != 'E') {
            return false;
        }
    }
    return true;
}

bool DataTreeParser::IsFloatText(const char* text) {
    bool point = false;
    for (const char* c = text; *c != '\0'; ++c) {
        if (!(*c >= '0' && *c <= '9') && *c != '+' && *c != '-' && *c != '.' && *c != 'e' &&
            *c != 'E') {
            return false;
        }
        point = point || *c == '.';
    }
    return point;
}

bool DataTreeParser::IsUnsignedText(const char* text) {
    for (const char* c = text; *c != '\0'; ++c) {
        if (!(*c >= '0' && *c <= '9') && *c != '+') return false;
    }
    return true;
}

}  // namespace game
