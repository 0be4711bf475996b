// The text property document format and its single-pass parser.
//
// A document is a sequence of items separated by blanks (NUL, space, tab, LF,
// CR) and "//" comments, each recognised by its first character:
//   *name    makes the name pending for the next value or block
//   @name    includes another document (to the end of the line) and merges
//            its root into the current block
//   {  }     open and close a block (named by a pending name, else unnamed)
//   other    a value for the pending name; "quoted" values are always text,
//            unquoted ones are typed by their characters (Variant tags 3, 6,
//            7 or 10)
// The parse never reports a syntax error: it stops at the first item it
// cannot handle and keeps what it built. Beyond the format's own rules it also
// stops at a token longer than its buffer, at blocks nested deeper than
// kMaxOpenBlocks, and at an include that would recurse (a document already
// being loaded above it, or more than kMaxIncludeDepth levels).
//
// Names and values are read as views of the text. The values and named
// blocks of each open block wait in the parse state, names still viewing the
// text, and go into their node at once when the block closes: sorted, with
// repeats dropped, in a list of exactly their number. The nodes a parse makes
// go into the arena of the node it parses into, or a new one (DocumentArena).
#pragma once

#include <cstdint>
#include <memory_resource>
#include <string_view>
#include <vector>

#include "game/engine/data/data_constants.h"
#include "game/engine/data/data_node.h"

namespace game {

class DataNodeRef;
class DocumentArena;
class Variant;

// Fills handle with the root of the named document. False when the document
// cannot be read (or memory runs out); a parse that stops part-way still
// gives true. A negative depth limit (every load of the game) drops the
// document at the end; with a limit L >= 0 only blocks up to depth L are made
// (those at L as empty stubs with their text span), includes stop the parse,
// and the handle keeps the document.
bool LoadDataTree(DataNodeRef& handle, const char* name, int32_t depth_limit);

class DataTreeParser {
public:
    // The documents being loaded around this parse, innermost first.
    struct IncludeChain {
        const char* name;
        const IncludeChain* outer;
        int32_t depth;
    };

    explicit DataTreeParser(const IncludeChain* chain = nullptr);
    ~DataTreeParser();
    DataTreeParser(const DataTreeParser&) = delete;
    DataTreeParser& operator=(const DataTreeParser&) = delete;

    // A new root (one reference, the caller's) with the whole text parsed
    // into it, also when the parse stopped early; null when no node can be had.
    DataNode* Parse(const char* text, uint32_t size, int32_t depth_limit);
    // Parses text[offset, offset + length) into node; true when the last item
    // succeeded and every block opened in the range was closed.
    bool ParseBlock(const char* text, uint32_t offset, uint32_t length, int32_t depth_limit,
                    DataNode* node);

    // Types and converts text (hint Variant::kString forces text); a string
    // goes into resource.
    static void ParseValue(std::string_view text, Variant* value, uint32_t hint,
                           std::pmr::memory_resource* resource);
    static bool IsNumberText(std::string_view text);
    static bool IsFloatText(std::string_view text);
    static bool IsUnsignedText(std::string_view text);

private:
    int ReadChar();
    void PushBack();
    bool SkipComment(int& c);
    bool Beyond() const { return limit_ >= 0 && depth_ > limit_; }

    bool ParseName();
    bool ParseInclude();
    bool OpenBlock();
    bool CloseBlock();
    bool ParseProperty();

    bool HandleItem(int c);
    // False when the token is longer than its buffer would hold.
    // Names and values stop at blanks and braces, include names at line ends.
    template <bool kStopAtBlanks>
    bool ReadToken(std::string_view& token);
    bool ReadQuoted(std::string_view& token);
    bool IncludeWouldRecurse(const char* name) const;
    // Hands the waiting entries of the innermost open block to its node.
    void FlushBlock();
    // Releases what still waits (after memory ran out).
    void DiscardWaiting();

    bool pending_name_ = false;
    bool end_of_text_ = false;
    const char* text_start_ = nullptr;
    const char* read_ = nullptr;
    const char* text_end_ = nullptr;
    int32_t depth_ = 0;
    int32_t limit_ = -1;
    DataNode* current_ = nullptr;
    // The blocks open in this parse whose node was made, outermost first,
    // each with where its entries start in the waiting lists.
    struct OpenBlockEntry {
        DataNode* node;
        std::size_t values;
        std::size_t named;
    };
    std::pmr::vector<OpenBlockEntry> open_;
    std::pmr::vector<DataNode::NamedValue> waiting_values_;
    std::pmr::vector<DataNode::NamedChild> waiting_named_;
    // Where the nodes of this parse go; one reference while it runs.
    DocumentArena* arena_ = nullptr;
    const IncludeChain* chain_;
    // The pending name, a view of the text.
    std::string_view name_;
    char include_[kTokenBufferSize] = {};
};

}  // namespace game
