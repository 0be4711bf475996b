#include "host/package/game_setup.h"

#include <fcntl.h>
#include <unistd.h>

#include <exception>
#include <filesystem>
#include <system_error>

#include "host/package/game_folder.h"
#include "host/package/package_constants.h"
#include "host/package/package_find.h"
#include "host/package/package_messages.h"

namespace wobblecrest {
namespace {

namespace fs = std::filesystem;
namespace pkg = package;

std::function<bool(GameSetupStep)>& StepHook() {
    static std::function<bool(GameSetupStep)> hook;
    return hook;
}

bool StepFails(GameSetupStep step) { return StepHook() && StepHook()(step); }

fs::path Beside(const fs::path& folder, std::string_view suffix) {
    fs::path path = folder;
    path += suffix;
    return path;
}

bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool Sync(const fs::path& path, bool folder) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | (folder ? O_DIRECTORY : 0));
    if (fd < 0) return false;
    const bool ok = ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

// Flushes every file and folder below `root`, and `root`, to the disk: one
// flush of its file system rather than one per file, which costs a journal
// commit each.
bool SyncTree(const fs::path& root) {
    const int fd = ::open(root.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY);
    if (fd < 0) return false;
    const bool ok = ::syncfs(fd) == 0;
    return ::close(fd) == 0 && ok;
}

std::string OutOfSpace(const fs::path& path) {
    return std::string(pkg::messages::kOutOfSpacePrefix) + path.string() +
           std::string(pkg::messages::kOutOfSpaceSuffix);
}

std::string CannotFinish(const std::string& reason) {
    return std::string(pkg::messages::kRenameFailedPrefix) + reason;
}

bool SetupSteps(const std::string& path, const PackageProgress& progress, std::string& error) {
    const fs::path package = FindPackage(fs::path(std::u8string(path.begin(), path.end())), error);
    if (package.empty()) return false;

    const fs::path game = GetGameFolder();
    const fs::path staging = Beside(game, pkg::kStagingSuffix);
    const fs::path old = Beside(game, pkg::kOldSuffix);
    std::error_code ignored;
    if (!StepFails(GameSetupStep::kClearStaging)) fs::remove_all(staging, ignored);

    if (StepFails(GameSetupStep::kUnpack)) {
        error = OutOfSpace(staging);
        fs::remove_all(staging, ignored);
        return false;
    }
    if (!ExtractPackage(package, staging, progress, error)) {
        fs::remove_all(staging, ignored);
        return false;
    }
    if (StepFails(GameSetupStep::kSyncStaging) || !SyncTree(staging)) {
        error = OutOfSpace(staging);
        fs::remove_all(staging, ignored);
        return false;
    }

    std::error_code ec;
    const bool had_old = Exists(game);
    if (had_old) {
        fs::remove_all(old, ignored);  // what an earlier run could not remove
        ec = StepFails(GameSetupStep::kMoveOldAside) ? std::make_error_code(std::errc::io_error)
                                                     : std::error_code();
        if (!ec) fs::rename(game, old, ec);
        if (ec) {
            error = CannotFinish(ec.message());
            fs::remove_all(staging, ignored);
            return false;
        }
    }
    ec = StepFails(GameSetupStep::kMoveNewIn) ? std::make_error_code(std::errc::io_error)
                                              : std::error_code();
    if (!ec) fs::rename(staging, game, ec);
    if (ec) {
        error = CannotFinish(ec.message());
        if (had_old) fs::rename(old, game, ignored);
        fs::remove_all(staging, ignored);
        return false;
    }
    // Both renames reach the disk before the old folder goes; a failure here
    // changes nothing the next start could not mend.
    Sync(game.parent_path(), true);
    if (had_old && !StepFails(GameSetupStep::kRemoveOld)) fs::remove_all(old, ignored);
    return true;
}

}  // namespace

bool SetupGame(const std::string& path, const PackageProgress& progress, std::string& error) {
    try {
        RecoverGameFolder();
        return SetupSteps(path, progress, error);
    } catch (const fs::filesystem_error& e) {
        error = CannotFinish(e.code().message());
    } catch (const std::exception& e) {
        error = CannotFinish(e.what());
    }
    std::error_code ignored;
    fs::remove_all(Beside(GetGameFolder(), pkg::kStagingSuffix), ignored);
    RecoverGameFolder();
    return false;
}

void RecoverGameFolder() {
    const fs::path game = GetGameFolder();
    const fs::path old = Beside(game, pkg::kOldSuffix);
    if (!Exists(old)) return;
    std::error_code ignored;
    if (IsGameInstalled()) {
        fs::remove_all(old, ignored);
        return;
    }
    fs::remove_all(game, ignored);
    fs::rename(old, game, ignored);
}

void SetGameSetupStepHook(std::function<bool(GameSetupStep)> hook) { StepHook() = std::move(hook); }

}  // namespace wobblecrest
