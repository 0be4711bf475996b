// The launcher-mode cases shared by the in-process test and the test that runs
// the program itself: what the game folder and the flag `game` are, and the
// exact standard output and exit code expected. "{program}" in an expected text
// stands for the program's folder.
#pragma once

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/host/package/package_fixtures.h"

namespace wobblecrest::testing {

struct LauncherCase {
    const char* name;
    bool installed;  // the game folder is complete before the run
    // Makes the inputs in the given folder and returns the flag `game`.
    std::function<std::string(const std::filesystem::path&)> make_game;
    std::string expected;
    int exit_code;
    friend void PrintTo(const LauncherCase& c, std::ostream* os) { *os << c.name; }
};

inline std::string WritePackageFile(const std::filesystem::path& path,
                                    const tools::PackageBuilder& builder) {
    std::string error;
    if (!builder.Write(path, error)) ADD_FAILURE() << error;
    return path.string();
}

inline std::string ReplaceProgram(std::string text, const std::filesystem::path& program) {
    const std::string key = "{program}";
    for (size_t at; (at = text.find(key)) != std::string::npos;) {
        text.replace(at, key.size(), program.string());
    }
    return text;
}

inline std::vector<LauncherCase> LauncherCases() {
    namespace fs = std::filesystem;
    const std::string looking = "progress 0 Looking for the game package\n";
    auto one_file = [](const fs::path& in) {
        tools::PackageBuilder b;
        b.AddFile("default.xex", Pattern(1000, 1));
        return WritePackageFile(in / "one.pkg", b);
    };
    return {
        {"AlreadySetUpWithEmptyFlag", true, [](const fs::path&) { return std::string(); },
         "progress 1 Already set up\n", 0},
        {"AlreadySetUpWithAnyFlag", true, [](const fs::path& in) { return (in / "nope").string(); },
         "progress 1 Already set up\n", 0},
        {"EmptyFlag", false, [](const fs::path&) { return std::string(); },
         looking + "error Couldn't find that file or folder.\n", 3},
        {"OtherGame", false,
         [](const fs::path& in) {
             tools::PackageOptions o;
             o.title_id = 0x41560817;
             o.display_name = u"Other Game";
             tools::PackageBuilder b(o);
             b.AddFile("default.xex", "x");
             return WritePackageFile(in / "other.pkg", b);
         },
         looking + "error That's a different game's package (Other Game).\n", 2},
        {"CannotOpen", false,
         [](const fs::path& in) {
             // A socket exists and is no folder, but cannot be opened as a file.
             const std::string path = (in / "socket").string();
             const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
             sockaddr_un address{};
             address.sun_family = AF_UNIX;
             std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
             if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
                 ADD_FAILURE() << "cannot bind " << path;
             }
             ::close(fd);
             return path;
         },
         looking + "error Couldn't open the file.\n", 3},
        // A FIFO, or a device, would block or never end: refused before opening.
        {"FifoIsNotOpened", false,
         [](const fs::path& in) {
             if (::mkfifo((in / "fifo").c_str(), 0600) != 0) ADD_FAILURE() << "mkfifo";
             return (in / "fifo").string();
         },
         looking + "error Couldn't open the file.\n", 3},
        {"DeviceIsNotOpened", false, [](const fs::path&) { return std::string("/dev/zero"); },
         looking + "error Couldn't open the file.\n", 3},
        // Names in UTF-8 are shown with '?' for each byte that is not printable ASCII.
        {"NameShownPrintable", false,
         [](const fs::path& in) {
             tools::PackageBuilder b;
             b.AddFile("default.xex", Pattern(1000, 1));
             b.AddFile("caf\xc3\xa9.txt", Pattern(1000, 2));
             return WritePackageFile(in / "names.pkg", b);
         },
         looking + "progress 0.50 Unpacking default.xex\n" +
             "progress 1.00 Unpacking caf??.txt\nprogress 1 Ready to play\n",
         0},
        {"TooSmall", false,
         [](const fs::path& in) {
             WriteFile(in / "small", "LIVE");
             return (in / "small").string();
         },
         looking + "error The file is too small to be an Xbox Live Arcade package.\n", 2},
        {"FolderWithoutPackage", false,
         [](const fs::path& in) {
             WriteFile(in / "notes.txt", "nothing here");
             return in.string();
         },
         looking + "error No Skitterby package was found in that folder.\n", 2},
        {"WriteErrorNamesTheStagingFolder", false,
         [](const fs::path& in) {
             // "y" is inside the entry "x", which is a file, not a folder.
             tools::PackageBuilder b;
             b.AddFile("default.xex", Pattern(1000, 1));
             const int16_t file = b.AddFile("x", "file");
             b.AddFile("y", "inside", file);
             return WritePackageFile(in / "clash.pkg", b);
         },
         looking + "progress 0.99 Unpacking default.xex\n" +
             "error Couldn't write {program}/game.tmp/x/y. Is the folder read-only?\n",
         2},
        {"OneSmallFile", false, one_file,
         looking + "progress 1.00 Unpacking default.xex\nprogress 1 Ready to play\n", 0},
        {"FolderHoldingThePackage", false,
         [one_file](const fs::path& in) {
             fs::create_directories(in / "a" / "b");
             one_file(in / "a" / "b");
             return in.string();
         },
         looking + "progress 1.00 Unpacking default.xex\nprogress 1 Ready to play\n", 0},
        {"LargeFileOncePerPercent", false,
         [](const fs::path& in) {
             tools::PackageBuilder b;
             b.AddFile("a.txt", Pattern(10, 1));
             b.AddFile("default.xex", Pattern(1000, 2));
             b.AddFile("big.bin", Pattern(9'000'000, 3));
             return WritePackageFile(in / "big.pkg", b);
         },
         looking + "progress 0.00 Unpacking a.txt\nprogress 0.47 Unpacking big.bin\n" +
             "progress 0.93 Unpacking big.bin\nprogress 1.00 Unpacking big.bin\n" +
             "progress 1 Ready to play\n",
         0},
    };
}

}  // namespace wobblecrest::testing
