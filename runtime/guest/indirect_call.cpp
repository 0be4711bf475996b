#include "runtime/guest/indirect_call.h"

#include "runtime/logging/logging.h"

namespace kiv::runtime {
namespace {
kiv::LogCategory kCpu("cpu");
}

void ReportIndirectMiss(const PPCContext& ctx, uint32_t target) {
    KIV_LOG(kCpu, spdlog::level::err, "Indirect call to {:08X} is not a function (lr {:08X})",
            target, static_cast<uint32_t>(ctx.lr));
}

}  // namespace kiv::runtime
