#include "runtime/core/kernel_state.h"

#include "runtime/kernel/kernel_constants.h"
#include "runtime/logging/logging.h"

namespace kiv::kernel {
namespace {
kiv::LogCategory kRuntime("runtime");
}

KernelState::KernelState(uint8_t* memory_base)
    : memory_base_(memory_base),
      guest_stacks_(kGuestStackRegionStart, kGuestStackRegionSize),
      terminated_event_(make_object<XEvent>(/*manual_reset=*/true, /*initial_state=*/false)) {}

void KernelState::SetExecutable(uint32_t title_id, uint32_t entry_point, bool body_loaded) {
    title_id_.store(title_id);
    entry_point_.store(entry_point);
    body_loaded_.store(body_loaded);
    has_executable_.store(true);
}

void KernelState::TerminateTitle() {
    if (terminated_.exchange(true)) return;
    KIV_LOG(kRuntime, spdlog::level::info, "Terminating title {:08X}", title_id());
    terminated_event_->Set();
}

}  // namespace kiv::kernel
