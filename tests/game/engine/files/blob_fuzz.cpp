// Fuzz target: any bytes as a resource blob file, and as compressed resource
// data for the decoders.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "game/engine/files/decompress.h"
#include "game/engine/files/file_base.h"
#include "game/engine/files/resource_blob.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/memory_file.h"

using namespace game;

namespace {

constexpr uint64_t kMaxDecoded = 1 << 22;

// Reads every word of its body through the range, then seeks and aligns.
class ProbeResource final : public ResourceBlob {
public:
    explicit ProbeResource(uint32_t type) : type_(type) {}
    uint32_t GetType() const override { return type_; }
    bool Parse() override {
        DataRange* range = GetRange();
        if (range == nullptr) return false;
        uint32_t word = 0;
        while (range->Read(&word, sizeof(word))) {
        }
        range->Seek(DataRange::kEnd, 8);
        range->Align32();
        return true;
    }

private:
    uint32_t type_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static GameMemory memory;
    if (!memory.ready() || size > UINT32_MAX) return 0;
    const uint32_t length = static_cast<uint32_t>(size);

    // The type word A in the header names the type to try (low byte).
    const uint32_t type = size > 7 ? data[7] % 14 : 0;
    ProbeResource* resource = new ProbeResource(type);
    MemoryFile file(data, length);
    resource->Load(&file);
    resource->Release();

    CompressionHeader header;
    if (ReadCompressionHeader(data, length, &header) && RequiredCapacity(header) <= kMaxDecoded) {
        std::vector<uint8_t> out(RequiredCapacity(header));
        DecompressData(data, length, out.data(), static_cast<uint32_t>(out.size()));
    }
    return 0;
}
