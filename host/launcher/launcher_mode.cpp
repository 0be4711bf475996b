#include "host/launcher/launcher_mode.h"

#include <csignal>
#include <cstdint>
#include <cstdio>

#include "host/launcher/launcher_constants.h"
#include "host/package/game_folder.h"
#include "host/package/game_setup.h"

namespace wobblecrest {
namespace {

int FailureExitCode(const std::string& error) {
    if (error.find("package") != std::string::npos || error.find("game") != std::string::npos) {
        return launcher::kExitPackageProblem;
    }
    return launcher::kExitOtherProblem;
}

// A name from the package shown in a line: bytes that are not printable ASCII
// show as '?', as in the package's display name.
std::string Printable(const std::string& name) {
    std::string shown = name;
    for (char& ch : shown) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < launcher::kFirstPrintable || c > launcher::kLastPrintable) ch = '?';
    }
    return shown;
}

}  // namespace

void WriteStdout(const std::string& text) {
    // Through the C library so that the line is flushed whether standard output is
    // a terminal, a pipe, a file or closed; failures are ignored.
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void WriteLauncherLine(std::string line) {
    line.push_back('\n');
    WriteStdout(line);
}

int RunPrepare(const std::string& game) {
    // A launcher that stops reading must not end the unpack half-way: a write to a
    // closed pipe then just fails, like any other write failure here.
    std::signal(SIGPIPE, SIG_IGN);

    RecoverGameFolder();
    if (IsGameInstalled()) {
        WriteLauncherLine(std::string(launcher::kAlreadySetUp));
        return launcher::kExitReady;
    }
    WriteLauncherLine(std::string(launcher::kLooking));

    int last = -1;
    const PackageProgress progress = [&last](uint64_t done, uint64_t total,
                                             const std::string& name) {
        const double x = total == 0 ? 0.0 : static_cast<double>(done) / static_cast<double>(total);
        const int percent = static_cast<int>(100.0 * x);
        if (percent == last) return;
        last = percent;
        char line[launcher::kProgressLineBuffer];
        std::snprintf(line, sizeof(line), launcher::kUnpackingFormat, x, Printable(name).c_str());
        WriteLauncherLine(line);
    };

    std::string error;
    if (SetupGame(game, progress, error)) {
        WriteLauncherLine(std::string(launcher::kReady));
        return launcher::kExitReady;
    }
    WriteLauncherLine(std::string(launcher::kErrorPrefix) + error);
    if (IsGameInstalled()) return launcher::kExitReady;
    return FailureExitCode(error);
}

}  // namespace wobblecrest
