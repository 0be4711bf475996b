// Runtime::LoadXexImage: from a guest path to the image's records in the
// kernel state and its plain body in guest memory.
#include <fstream>
#include <vector>

#include "runtime/core/core_constants.h"
#include "runtime/core/guest_path.h"
#include "runtime/core/runtime.h"
#include "runtime/logging/logging.h"
#include "runtime/xex/xex_image.h"

namespace kiv {
namespace {

kiv::LogCategory kRuntime("runtime");

// The whole file, or a status.
uint32_t ReadImageFile(const std::filesystem::path& path, std::vector<uint8_t>& bytes) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return kStatusObjectNameNotFound;
    const uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec) return kStatusIoDeviceError;
    if (size > kMaxImageFileSize) return kStatusInvalidImageFormat;
    bytes.resize(size);
    std::ifstream file(path, std::ios::binary);
    file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    if (!file || static_cast<uintmax_t>(file.gcount()) != size) return kStatusIoDeviceError;
    return kStatusSuccess;
}

}  // namespace

uint32_t Runtime::LoadXexImage(std::string_view guest_path) {
    if (!set_up_) return kStatusInvalidDeviceState;
    const std::optional<std::filesystem::path> path = ResolveGuestPath(game_data_root_, guest_path);
    if (!path) {
        KIV_LOG(kRuntime, spdlog::level::err, "Not a path on the game's devices: {}", guest_path);
        return kStatusObjectNameInvalid;
    }
    std::vector<uint8_t> bytes;
    if (const uint32_t status = ReadImageFile(*path, bytes); status != kStatusSuccess) {
        KIV_LOG(kRuntime, spdlog::level::err, "Cannot read {}: {:08X}", path->string(), status);
        return status;
    }
    const xex::XexParseResult parsed = xex::ParseXexImage(bytes);
    if (!parsed) {
        KIV_LOG(kRuntime, spdlog::level::err, "{}: {}", path->string(), parsed.error.message);
        return kStatusInvalidImageFormat;
    }
    const xex::XexImage& image = *parsed.image;

    // The image must stay inside the region the image description gives it:
    // the indirect-call table follows right after that region.
    const uint64_t image_end = uint64_t{image.image_base} + image.security.image_size;
    if (image.image_base < image_info_.image_base ||
        image_end > uint64_t{image_info_.image_base} + image_info_.image_size) {
        KIV_LOG(kRuntime, spdlog::level::err, "{}: the image {:08X}+{:X} lies outside {:08X}+{:X}",
                path->string(), image.image_base, image.security.image_size, image_info_.image_base,
                image_info_.image_size);
        return kStatusConflictingAddresses;
    }

    if (PPCFunc* entry = kernel_state_->entry_function(); entry != nullptr) {
        if (!dispatcher_->BindEntry(image.entry_point, entry)) {
            KIV_LOG(kRuntime, spdlog::level::err,
                    "{}: the entry point {:08X} is another function of the program", path->string(),
                    image.entry_point);
            return kStatusConflictingAddresses;
        }
    }

    const bool plain = image.body_is_plain();
    if (plain) {
        const std::span<uint8_t> destination(guest::Translate(memory_->base(), image.image_base),
                                             image.security.image_size);
        const xex::XexError error = xex::LoadPlainBody(bytes, image, destination);
        if (error.code != xex::XexErrorCode::kNone) {
            KIV_LOG(kRuntime, spdlog::level::err, "{}: {}", path->string(), error.message);
            return kStatusInvalidImageFormat;
        }
    } else {
        // The game's code is native; an encrypted or compressed body is not needed.
        KIV_LOG(kRuntime, spdlog::level::info,
                "{}: the body is encrypted or compressed; it is not loaded", path->string());
    }
    kernel_state_->SetExecutable(image.title_id(), image.entry_point, plain);
    KIV_LOG(kRuntime, spdlog::level::info, "Loaded {} (title {:08X}, entry {:08X})", path->string(),
            image.title_id(), image.entry_point);
    return kStatusSuccess;
}

}  // namespace kiv
