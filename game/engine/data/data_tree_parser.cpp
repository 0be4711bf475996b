#include "game/engine/data/data_tree_parser.h"

#include <array>
#include <cstring>
#include <new>
#include <string>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree.h"
#include "game/engine/data/document_arena.h"
#include "game/engine/data/number_scan.h"
#include "game/engine/data/variant.h"
#include "game/engine/files/resource_name.h"

namespace game {

namespace {

// What each byte is to the format, looked up once per character.
enum CharClass : uint8_t {
    kBlank = 1,    // NUL, space, tab, LF, CR
    kLineEnd = 2,  // NUL, LF, CR
    kBrace = 4,
    kSlash = 8,  // may start a comment
    kQuote = 16,
};

constexpr std::array<uint8_t, 256> kCharClasses = [] {
    std::array<uint8_t, 256> classes{};
    for (unsigned char c : {'\0', '\n', '\r'}) classes[c] = kBlank | kLineEnd;
    for (unsigned char c : {' ', '\t'}) classes[c] = kBlank;
    for (unsigned char c : {'{', '}'}) classes[c] = kBrace;
    classes['/'] = kSlash;
    classes['"'] = kQuote;
    return classes;
}();

uint8_t ClassOf(int c) { return kCharClasses[static_cast<unsigned char>(c)]; }
bool IsBlank(int c) { return (ClassOf(c) & kBlank) != 0; }
bool IsLineEnd(int c) { return (ClassOf(c) & kLineEnd) != 0; }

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

DataTreeParser::DataTreeParser(const IncludeChain* chain)
    : open_(ContainerMemory()),
      waiting_values_(ContainerMemory()),
      waiting_named_(ContainerMemory()),
      chain_(chain) {}

DataTreeParser::~DataTreeParser() {
    DiscardWaiting();
    if (arena_ != nullptr) arena_->Release();
}

void DataTreeParser::DiscardWaiting() {
    for (DataNode::NamedChild& entry : waiting_named_) {
        if (entry.node != nullptr) entry.node->Release();
    }
    waiting_named_.clear();
    waiting_values_.clear();
    open_.clear();
}

void DataTreeParser::FlushBlock() {
    OpenBlockEntry& block = open_.back();
    block.node->AdoptValues(waiting_values_.data() + block.values,
                            waiting_values_.data() + waiting_values_.size());
    waiting_values_.resize(block.values);
    block.node->AdoptNamedChildren(waiting_named_.data() + block.named,
                                   waiting_named_.data() + waiting_named_.size());
    waiting_named_.resize(block.named);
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
    DocumentArena* arena = DocumentArena::Create(size);
    if (arena == nullptr) return nullptr;
    DataNode* root = DataNode::Create(arena, nullptr);
    arena->Release();  // the root holds it now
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
    DiscardWaiting();
    if (arena_ != nullptr) arena_->Release();
    arena_ = nullptr;
    if (text != nullptr && node != nullptr) {
        arena_ = node->arena();
        if (arena_ != nullptr) {
            arena_->AddRef();
        } else {
            arena_ = DocumentArena::Create(length);
        }
    }
    bool out_of_memory = false;
    if (arena_ != nullptr) {
        try {
            // One entry per open block: opening a block never allocates here.
            open_.reserve(kMaxOpenBlocks + 1);
            open_.push_back({node, 0, 0});
        } catch (const std::bad_alloc&) {
            out_of_memory = true;
        }
    }
    if (arena_ != nullptr && !out_of_memory) {
        text_start_ = text;
        read_ = text + offset;
        text_end_ = read_ + length;
        limit_ = depth_limit;
        node->set_block(offset, length);
        node->set_complete(true);
    }
    bool last = true;
    while (true) {
        // Runs of blanks between items are skipped whole.
        while (last && read_ < text_end_ && IsBlank(*read_)) ++read_;
        int c = ReadChar();
        if (end_of_text_ || !last) break;
        SkipComment(c);
        if (IsBlank(c)) continue;
        try {
            last = HandleItem(c);
        } catch (const std::bad_alloc&) {
            last = false;  // out of memory: keep what was built
            out_of_memory = true;
        }
    }
    // Blocks left open keep what they hold, innermost first.
    try {
        while (!out_of_memory && !open_.empty()) {
            FlushBlock();
            open_.pop_back();
        }
    } catch (const std::bad_alloc&) {
        last = false;
    }
    DiscardWaiting();
    return last && depth_ == 0;
}

bool DataTreeParser::HandleItem(int c) {
    switch (c) {
        case '*':
            return ParseName();
        case '@':
            return ParseInclude();
        case '{':
            return OpenBlock();
        case '}':
            return CloseBlock();
        default:
            if (Beyond()) return true;  // examined again as a new item
            PushBack();
            return ParseProperty();
    }
}

template <bool kStopAtBlanks>
bool DataTreeParser::ReadToken(std::string_view& token) {
    // A token is one run of the text up to its terminator or a "//" (a lone
    // '/' is an ordinary character). The terminator, and a comment, are read
    // again as the next item; the end of the text ends the token as a NUL
    // read there would.
    constexpr uint8_t kEnds = kStopAtBlanks ? kBlank | kBrace : kLineEnd;
    const char* start = read_;
    const char* p = read_;
    for (; p < text_end_; ++p) {
        const uint8_t kind = ClassOf(*p);
        if ((kind & (kEnds | kSlash)) == 0) continue;
        if (kind & kEnds) break;
        if (p + 1 < text_end_ && p[1] == '/') break;
    }
    read_ = p;
    if (p == text_end_) end_of_text_ = true;
    token = std::string_view(start, static_cast<std::size_t>(p - start));
    return token.size() < kTokenBufferSize;  // longer ones stop the parse
}

bool DataTreeParser::ReadQuoted(std::string_view& token) {
    // Up to the closing quote or a line end, which is consumed.
    const char* start = read_;
    const char* p = read_;
    while (p < text_end_ && (ClassOf(*p) & (kQuote | kLineEnd)) == 0) ++p;
    if (p < text_end_) {
        read_ = p + 1;
    } else {
        read_ = p;
        end_of_text_ = true;
    }
    token = std::string_view(start, static_cast<std::size_t>(p - start));
    return token.size() < kTokenBufferSize;
}

bool DataTreeParser::ParseName() {
    if (Beyond()) return true;  // the name's characters are then ignored as items
    if (!ReadToken<true>(name_)) return false;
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
    std::string_view name;
    if (!ReadToken<false>(name)) return false;
    // The file system takes a terminated name.
    std::memcpy(include_, name.data(), name.size());
    include_[name.size()] = '\0';
    if (IncludeWouldRecurse(include_)) return false;
    DataNodeRef included;
    const bool loaded = LoadChained(included, include_, -1, chain_);
    if (loaded) {
        // What the block holds so far wins over the included values.
        FlushBlock();
        DataNode::Merge(current_, included.node());
    }
    return loaded;
}

bool DataTreeParser::OpenBlock() {
    if (depth_ >= kMaxOpenBlocks) return false;
    if (!Beyond()) {
        DataNode* node = DataNode::Create(arena_, current_);
        if (node == nullptr) return false;
        node->set_block(static_cast<uint32_t>(read_ - text_start_), 0);
        node->set_complete(false);
        if (pending_name_) {
            pending_name_ = false;
            // A repeated name is parsed as usual and dropped when the
            // enclosing block closes.
            try {
                waiting_named_.push_back({name_, node});
            } catch (const std::bad_alloc&) {
                node->Release();
                throw;
            }
        } else if (!current_->AppendChild(node)) {
            return false;
        }
        open_.push_back({node, waiting_values_.size(), waiting_named_.size()});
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
        FlushBlock();
        open_.pop_back();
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
    std::string_view text;
    if (ReadChar() == '"') {
        hint = Variant::kString;
        fits = ReadQuoted(text);
    } else {
        PushBack();
        fits = ReadToken<true>(text);
    }
    if (!fits) return false;
    // A repeated name is dropped when the block closes.
    DataNode::NamedValue& entry = waiting_values_.emplace_back();
    entry.name = name_;
    ParseValue(text, &entry.value, hint, current_->memory_resource());
    pending_name_ = false;
    return true;
}

namespace {

bool IsNumberCharacter(char c) {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

void DataTreeParser::ParseValue(std::string_view text, Variant* value, uint32_t hint,
                                std::pmr::memory_resource* resource) {
    value->Clear();
    if (hint == Variant::kString || !IsNumberText(text)) {
        value->SetString(text, resource);
    } else if (IsFloatText(text)) {
        value->SetFloat(ScanFloat(text));
    } else if (IsUnsignedText(text)) {
        value->SetUInt32(ScanUnsigned(text));
    } else {
        value->SetInt32(ScanSigned(text));
    }
}

bool DataTreeParser::IsNumberText(std::string_view text) {
    for (char c : text) {
        if (!IsNumberCharacter(c)) return false;
    }
    return true;
}

bool DataTreeParser::IsFloatText(std::string_view text) {
    return IsNumberText(text) && text.find('.') != std::string_view::npos;
}

bool DataTreeParser::IsUnsignedText(std::string_view text) {
    for (char c : text) {
        if (!(c >= '0' && c <= '9') && c != '+') return false;
    }
    return true;
}

}  // namespace game
