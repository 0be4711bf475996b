#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "host/setup/path_picker.h"
#include "host/setup/setup_constants.h"
#include "host/setup/utf8_path.h"

extern char** environ;

namespace wobblecrest {

namespace {

bool EnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

std::optional<std::string> FindOnPath(std::string_view program) {
    const char* path = std::getenv("PATH");
    if (path == nullptr) {
        return std::nullopt;
    }
    std::string_view rest(path);
    for (;;) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        // Only absolute folders: a relative PATH entry would run whatever the
        // current folder holds.
        if (!folder.empty() && folder.front() == '/') {
            const std::string candidate = std::string(folder) + "/" + std::string(program);
            std::error_code error;
            if (std::filesystem::is_regular_file(candidate, error) &&
                ::access(candidate.c_str(), X_OK) == 0) {
                return candidate;
            }
        }
        if (colon == std::string_view::npos) {
            break;
        }
        rest.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

// The chooser's full argument list, program first; empty without one.
std::vector<std::string> ChooserCommand(bool folder) {
    const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
    const bool kde =
        desktop != nullptr && std::string_view(desktop).find("KDE") != std::string_view::npos;
    const std::string title = folder ? setup::kPickFolderTitle : setup::kPickFileTitle;
    auto zenity = [&]() -> std::vector<std::string> {
        const std::optional<std::string> program = FindOnPath("zenity");
        if (!program) return {};
        std::vector<std::string> argv{*program, "--file-selection", "--title=" + title};
        if (folder) argv.push_back("--directory");
        return argv;
    };
    auto kdialog = [&]() -> std::vector<std::string> {
        const std::optional<std::string> program = FindOnPath("kdialog");
        if (!program) return {};
        return {*program, "--title", title,
                folder ? "--getexistingdirectory" : "--getopenfilename"};
    };
    std::vector<std::string> argv = kde ? kdialog() : zenity();
    if (argv.empty()) {
        argv = kde ? zenity() : kdialog();
    }
    return argv;
}

// Runs the program without a shell and returns its standard output when it
// exits with status 0.
std::optional<std::string> RunForOutput(const std::vector<std::string>& command) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& arg : command) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fds[0], buffer, sizeof(buffer));
        if (n > 0) {
            output.append(buffer, static_cast<size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            break;
        }
    }
    ::close(fds[0]);
    int status = 0;
    pid_t waited = 0;
    do {
        waited = ::waitpid(pid, &status, 0);
    } while (waited < 0 && errno == EINTR);
    if (waited != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return output;
}

}  // namespace

bool HasDesktopPicker() {
    return (EnvironmentSet("DISPLAY") || EnvironmentSet("WAYLAND_DISPLAY")) &&
           !ChooserCommand(false).empty();
}

std::string PickPath(bool folder) {
    const std::vector<std::string> command = ChooserCommand(folder);
    if (command.empty()) {
        return {};
    }
    std::optional<std::string> output = RunForOutput(command);
    if (!output) {
        return {};
    }
    std::string path = std::move(*output);
    if (!path.empty() && path.back() == '\n') {
        path.pop_back();
    }
    std::error_code error;
    const std::filesystem::path chosen = PathFromUtf8(path);
    const bool fits = folder ? std::filesystem::is_directory(chosen, error)
                             : std::filesystem::exists(chosen, error);
    return !path.empty() && fits ? path : std::string();
}

}  // namespace wobblecrest
