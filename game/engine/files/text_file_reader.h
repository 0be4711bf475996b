// TextFileReader: a whole UTF-16 little-endian text file (it must begin with
// the bytes FF FE), read through the FileSystem a code unit or a line at a
// time. Line feeds end lines; carriage returns are dropped wherever they are.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class TextFileReader {
public:
    TextFileReader() = default;
    ~TextFileReader() { Close(); }
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // False (closed, nothing kept) when the file cannot be loaded or lacks
    // the byte-order mark.
    bool Open(const std::string& name);
    void Close();
    // Both return IsAtEnd() after the read. ReadChar leaves out alone at the
    // end; ReadLine appends to out (callers clear it).
    bool ReadChar(char16_t& out);
    bool ReadLine(std::u16string& out);
    bool IsAtEnd() const;

    bool open() const { return open_; }

private:
    bool open_ = false;
    uint32_t size_ = 0;
    uint8_t* buffer_ = nullptr;
    uint32_t unit_size_ = 0;
    uint32_t position_ = 0;
};

}  // namespace game
