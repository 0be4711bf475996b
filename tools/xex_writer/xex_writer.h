// Writes executable images (XEX2) of the real header layout from our own
// bytes: the fixed header, a directory of optional headers (entry point,
// image base, execution info with the title id, file format info), the
// security info and a body. Tests build their fixtures with it; the CLI
// writes the demo image.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/xex/xex_constants.h"

namespace wobblecrest::tools {

struct XexSpec {
    uint32_t module_flags = kiv::xex::kModuleFlagTitle;
    uint32_t title_id = 0;
    uint32_t entry_point = 0;
    uint32_t image_base = 0;
    uint32_t image_size = 0;
    bool with_execution_info = true;
    uint16_t encryption_type = kiv::xex::kEncryptionNone;
    // Stored bodies hold exactly `body`; basic ones one block of `body`
    // followed by zeros up to image_size. Other types write `body` as it is.
    uint16_t compression_type = kiv::xex::kCompressionBasic;
    std::vector<uint8_t> body;  // the image's leading bytes
};

// Where the writer put things, for tests that damage an image on purpose.
struct XexLayout {
    uint32_t directory_offset = 0;
    uint32_t execution_info_offset = 0;  // 0 without execution info
    uint32_t file_format_offset = 0;
    uint32_t security_offset = 0;
    uint32_t body_offset = 0;
};

std::vector<uint8_t> WriteXex(const XexSpec& spec, XexLayout* layout = nullptr);

// The demo image: this game's title id, the start-up entry point, the program's image base.
XexSpec DemoXexSpec();

// False with a message when the file cannot be written.
bool WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
               std::string& error);

}  // namespace wobblecrest::tools
