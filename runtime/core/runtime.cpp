#include "runtime/core/runtime.h"

#include "runtime/core/core_constants.h"
#include "runtime/guest/function_table.h"
#include "runtime/guest/guest_constants.h"
#include "runtime/logging/logging.h"

namespace kiv {
namespace {

kiv::LogCategory kRuntime("runtime");

// The image and the indirect-call table after it must lie in the part of guest
// memory that maps straight onto the reservation.
bool FitsLowGuestMemory(const PPCImageInfo& info) {
    const uint64_t table_size = (uint64_t{info.code_size} + guest::kIndirectRangeSlack)
                                << guest::kIndirectEntryShift;
    const uint64_t table_end = uint64_t{info.image_base} + info.image_size + table_size;
    return info.image_size != 0 && table_end <= guest::kHighAddressStart;
}

}  // namespace

Runtime::Runtime(std::filesystem::path game_data_root, std::filesystem::path user_data_root,
                 std::filesystem::path update_data_root, std::filesystem::path cache_root,
                 std::filesystem::path metadata_root)
    : game_data_root_(std::move(game_data_root)),
      user_data_root_(std::move(user_data_root)),
      update_data_root_(std::move(update_data_root)),
      cache_root_(std::move(cache_root)),
      metadata_root_(std::move(metadata_root)) {}

Runtime::~Runtime() = default;

uint32_t Runtime::Setup(const PPCImageInfo& image_info, RuntimeConfig&& config) {
    if (set_up_ || memory_) return kStatusInvalidDeviceState;
    const auto entries = runtime::TableEntries(image_info.function_table);
    if (entries.empty() || !runtime::IsWellFormedTable(entries)) {
        KIV_LOG(kRuntime, spdlog::level::err,
                "The function table is empty, unsorted or names a function twice");
        return kStatusInvalidParameter;
    }
    if (!FitsLowGuestMemory(image_info)) {
        KIV_LOG(kRuntime, spdlog::level::err, "The image {:08X}+{:X} does not fit guest memory",
                image_info.image_base, image_info.image_size);
        return kStatusInvalidParameter;
    }
    memory_ = guest::GuestMemory::Reserve();
    if (!memory_) {
        KIV_LOG(kRuntime, spdlog::level::err, "Cannot reserve guest memory");
        return kStatusNoMemory;
    }
    image_info_ = image_info;
    runtime::RegisterImage(image_info_);
    runtime::FillIndirectCallTable(memory_->base(), image_info_);
    dispatcher_ = std::make_unique<FunctionDispatcher>(memory_->base(), image_info_.function_table);
    kernel_state_ = std::make_unique<kernel::KernelState>(memory_->base());

    graphics_system_ = std::move(config.graphics_system);
    gpu_plugin_ = std::move(config.gpu_plugin);
    if (config.audio_system_factory) {
        audio_system_ = config.audio_system_factory(*dispatcher_);
        if (!audio_system_) KIV_LOG(kRuntime, spdlog::level::warn, "Running without audio");
    }
    if (config.input_system_factory) {
        input_system_ = config.input_system_factory(window_ != nullptr);
        if (!input_system_) KIV_LOG(kRuntime, spdlog::level::warn, "Running without input");
    }
    if (config.kernel_initializer && !config.kernel_initializer(*kernel_state_)) {
        KIV_LOG(kRuntime, spdlog::level::err, "Kernel initialisation failed");
        return kStatusUnsuccessful;
    }
    set_up_ = true;
    return kStatusSuccess;
}

kernel::object_ref<system::XThread> Runtime::PrepareModuleLaunch() {
    if (!set_up_ || !kernel_state_->has_executable()) {
        KIV_LOG(kRuntime, spdlog::level::err, "No executable image is loaded");
        return {};
    }
    if (kernel_state_->is_title_terminated()) return {};
    const uint32_t entry_point = kernel_state_->entry_point();
    PPCFunc* entry = dispatcher_->Find(entry_point);
    if (entry == nullptr) {
        KIV_LOG(kRuntime, spdlog::level::err,
                "The function table has no function at the entry point {:08X}", entry_point);
        return {};
    }
    system::XThreadOptions options;
    options.stack_size = kMainThreadStackSize;
    options.create_suspended = true;
    options.name = kMainThreadName;
    return system::XThread::CreateGuest(memory_->base(), kernel_state_->guest_stacks(), entry,
                                        kMainThreadStartArgument, options);
}

}  // namespace kiv
