#include "project/generated/default/ppc_trap.h"

#include <string>

#include "project/generated/default/trap_constants.h"
#include "runtime/guest/guest_memory.h"
#include "runtime/logging/logging.h"

namespace {

kiv::LogCategory kCpu("cpu");

// The text at guest address r3 (low 32 bits), r4 (low 16 bits) long. A text
// that would run past the top of guest memory is cut there.
std::string ServiceTrapText(const PPCContext& ctx, uint8_t* base) {
    const uint32_t address = static_cast<uint32_t>(ctx.r3);
    uint32_t length = static_cast<uint16_t>(ctx.r4);
    const uint64_t room = kiv::guest::kAddressSpaceSize - address;
    if (length > room) length = static_cast<uint32_t>(room);
    std::string text(length, '\0');
    for (uint32_t i = 0; i < length; ++i) {
        text[i] = static_cast<char>(kiv::guest::LoadU8(base, address + i));
    }
    return text;
}

}  // namespace

void ppc_trap(PPCContext& ctx, uint8_t* base, uint16_t type) {
    using namespace wobblecrest;
    switch (type) {
        case kTrapCompilerCheck:
        case kTrapDebugBreak:
            KIV_LOG(kCpu, spdlog::level::warn, "tw/td trap hit (type {})", type);
            break;
        case kTrapDebugPrint:
        case kTrapServicePrint:
            KIV_LOG(kCpu, spdlog::level::debug, "(service trap) {}", ServiceTrapText(ctx, base));
            break;
        case kTrapSilent:
            break;
        default:
            KIV_LOG(kCpu, spdlog::level::warn, "Unknown trap type {}", type);
            break;
    }
}
