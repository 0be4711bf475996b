// SetupEnvironment: the six paths, the configuration file and logging.
#include <string>

#include "host/host_constants.h"
#include "host/kiv_app.h"
#include "runtime/cvar/cvar.h"
#include "runtime/filesystem/filesystem.h"
#include "runtime/logging/log_capture_sink.h"
#include "runtime/logging/logging.h"

namespace wobblecrest {

namespace {
kiv::LogCategory kCore("core");

std::filesystem::path FlagPath(const std::string& value) {
    return value.empty() ? std::filesystem::path() : std::filesystem::path(value);
}
}  // namespace

bool KivApp::SetupEnvironment() {
    const std::filesystem::path program_folder = kiv::filesystem::GetExecutableFolder();

    // The paths come from the flags as they stand now (command line and
    // environment); the configuration file is read only afterwards.
    kiv::PathConfig paths;
    paths.game_data_root = FlagPath(FLAGS_game_data_root);
    paths.user_data_root = FLAGS_user_data_root.empty() ? kiv::filesystem::GetUserFolder() / name()
                                                        : FlagPath(FLAGS_user_data_root);
    paths.update_data_root = FlagPath(FLAGS_update_data_root);
    paths.cache_root = FLAGS_cache_root.empty()
                           ? paths.user_data_root / std::string(constants::kCacheFolderName)
                           : FlagPath(FLAGS_cache_root);
    paths.metadata_root = FlagPath(FLAGS_metadata_root);
    paths.config_path = program_folder / (name() + std::string(constants::kConfigExtension));
    OnConfigurePaths(paths);

    game_data_root_ = paths.game_data_root;
    user_data_root_ = paths.user_data_root;
    update_data_root_ = paths.update_data_root;
    cache_root_ = paths.cache_root;
    metadata_root_ = paths.metadata_root;
    config_path_ = paths.config_path;
    paths_ = paths;

    const bool config_exists = std::filesystem::exists(config_path_);
    if (config_exists) kiv::cvar::LoadConfig(config_path_);

    const std::string level_text = kiv::EffectiveLevelText(FLAGS_log_level, FLAGS_log_verbose);
    kiv::CategoryLevels category_levels = kiv::ParseCategoryLevelsFromConfig(config_path_);
    kiv::LogConfig log_config = kiv::BuildLogConfig(level_text, category_levels);
    log_config.app_name = name();
    log_config.log_folder = program_folder / std::string(constants::kLogFolderName);
    OnConfigureLogging(log_config);
    kiv::ApplyLogCvarOverrides(log_config);
    kiv::InitLogging(log_config);
    kiv::RegisterLogLevelCallback();
    log_sink_ = std::make_shared<kiv::LogCaptureSink>();
    kiv::AddSink(log_sink_);

    OnEnvironmentReady();

    if (config_exists) {
        KIV_LOG(kCore, spdlog::level::debug, "Loaded config: {}", PathToUtf8(config_path_));
    }
    KIV_LOG(kCore, spdlog::level::debug, "{} starting", name());
    if (!game_data_root_.empty()) {
        KIV_LOG(kCore, spdlog::level::debug, "  Game directory: {}", PathToUtf8(game_data_root_));
    }
    if (!user_data_root_.empty()) {
        KIV_LOG(kCore, spdlog::level::debug, "  User data:      {}", PathToUtf8(user_data_root_));
    }
    if (!update_data_root_.empty()) {
        KIV_LOG(kCore, spdlog::level::debug, "  Update data:    {}", PathToUtf8(update_data_root_));
    }
    KIV_LOG(kCore, spdlog::level::debug, "  Cache root:     {}", PathToUtf8(cache_root_));
    if (!metadata_root_.empty()) {
        KIV_LOG(kCore, spdlog::level::debug, "  Metadata root:  {}", PathToUtf8(metadata_root_));
    }
    return true;
}

}  // namespace wobblecrest
