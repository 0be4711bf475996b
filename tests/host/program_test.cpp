// Runs WobblecrestRecomp from a temporary copy of its folder and checks what
// it writes beside itself: headless (SDL's dummy driver, no GPU plugin) and,
// where a display is present, with the default "xenos" plugin.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/d3d/swap.h"
#include "tools/package_writer/package_builder.h"
#include "tools/xex_writer/xex_writer.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The game's main loops until the window closes; a run that starts the game
// waits for this line, lets the game run a moment and then interrupts the
// program (SIGINT quits it as closing the window does).
constexpr const char* kGameStarted = "Loaded {dir}/game/default.xex";
constexpr auto kGameRunsFor = std::chrono::milliseconds(500);
constexpr auto kStartTimeout = std::chrono::seconds(120);
// Logged (at debug level) once a second while the game's loop polls the pads.
constexpr const char* kPadPollsLogged = "pad polls in the last second";
// What the program logs when a quit finds the game still running.
constexpr const char* kQuitWhileRunning = "Quit while the game runs, shutting down...";

struct RunResult {
    int exit_code = -1;
    std::string stderr_text;
    std::string log;  // logs/WobblecrestRecomp.log, empty when missing
};

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/wobblecrest_program_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        dir_ = root_ / "bin";
        data_ = root_ / "data";
        fs::create_directories(dir_);
        fs::copy_file(WOBBLECREST_PROGRAM, dir_ / "WobblecrestRecomp");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Replaces {dir} (the program's folder) and {root} (the temporary root).
    std::string Expand(std::string text) const {
        for (auto [key, value] : {std::pair{std::string("{dir}"), dir_.string()},
                                  std::pair{std::string("{root}"), root_.string()}}) {
            for (size_t at; (at = text.find(key)) != std::string::npos;) {
                text.replace(at, key.size(), value);
            }
        }
        return text;
    }

    // Every `present` line (after Expand) stands in the log and no `absent` one does.
    void ExpectLogLines(const std::string& log, const std::vector<std::string>& present,
                        const std::vector<std::string>& absent) const {
        for (const auto& line : present) {
            EXPECT_NE(log.find(Expand(line)), std::string::npos)
                << "missing '" << Expand(line) << "' in:\n"
                << log;
        }
        for (const auto& line : absent) {
            EXPECT_EQ(log.find(Expand(line)), std::string::npos)
                << "unexpected '" << Expand(line) << "' in:\n"
                << log;
        }
    }

    // Headless runs have no OpenGL: they go without a GPU plugin unless one is
    // given on the command line or `plugin_from_elsewhere_` lets the environment
    // or the configuration file decide. `extra_env` values may use {dir} and {root}.
    // With `interrupt_after` (after Expand), the run is interrupted once the log holds it.
    RunResult Run(std::vector<std::string> args, bool on_display = false,
                  const std::map<std::string, std::string>& extra_env = {},
                  const std::string& interrupt_after = {}) {
        std::map<std::string, std::string> env;
        for (char** e = environ; *e; ++e) {
            std::string entry(*e);
            size_t eq = entry.find('=');
            std::string name = entry.substr(0, eq);
            // Keep the parent's flag overrides and launcher mode out of the child.
            if (name.starts_with("KIV_") || name == "KETTLEBROOK_MODE") continue;
            env[name] = eq == std::string::npos ? "" : entry.substr(eq + 1);
        }
        if (on_display) {
            env.erase("SDL_VIDEODRIVER");
            env["LIBGL_ALWAYS_SOFTWARE"] = "1";
            // Mesa's drivers are unloaded when SDL closes the display; what they
            // keep for the process then shows as leaks of an unknown module,
            // which no suppression can name. The headless runs check for leaks.
            env["ASAN_OPTIONS"] = "detect_leaks=0";
        } else {
            env["SDL_VIDEODRIVER"] = "dummy";
            const bool plugin_given = std::any_of(args.begin(), args.end(), [](const auto& a) {
                return a.starts_with("--gpu_plugin") || a == "--prepare";
            });
            if (!plugin_given && !plugin_from_elsewhere_)
                args.insert(args.begin(), "--gpu_plugin=");
        }
        for (const auto& [name, value] : extra_env) env[name] = Expand(value);
        env["SDL_AUDIODRIVER"] = "dummy";
        env["KIV_NO_MESSAGE_BOX"] = "1";
        env["XDG_DATA_HOME"] = data_.string();
        std::vector<std::string> env_text;
        for (const auto& [k, v] : env) env_text.push_back(k + "=" + v);
        std::vector<char*> envp;
        for (auto& s : env_text) envp.push_back(s.data());
        envp.push_back(nullptr);

        std::string program = (dir_ / "WobblecrestRecomp").string();
        std::vector<std::string> argv_text = {program};
        for (const auto& a : args) argv_text.push_back(Expand(a));
        std::vector<char*> argv;
        for (auto& s : argv_text) argv.push_back(s.data());
        argv.push_back(nullptr);

        fs::path err = root_ / "stderr.txt";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        RunResult result;
        int spawn = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawn, 0);
        if (spawn != 0) return result;
        int status = 0;
        bool ended = false;
        if (!interrupt_after.empty())
            ended = InterruptOnceLogged(pid, Expand(interrupt_after), status);
        if (!ended) waitpid(pid, &status, 0);
        result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        result.stderr_text = ReadFile(err);
        result.log = ReadFile(dir_ / "logs" / "WobblecrestRecomp.log");
        return result;
    }

    // True when the program ended by itself first (status filled).
    bool InterruptOnceLogged(pid_t pid, const std::string& line, int& status) {
        const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) return true;
            if (ReadFile(dir_ / "logs" / "WobblecrestRecomp.log").find(line) != std::string::npos) {
                std::this_thread::sleep_for(kGameRunsFor);
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        kill(pid, SIGINT);
        return false;
    }

    // The demo package, as scripts/make-demo.sh makes it, in {root}/demo.
    void MakeDemoPackage() {
        const std::string pack = std::string(WOBBLECREST_PACK_SAMPLES) + " " +
                                 WOBBLECREST_SAMPLES_DIR + " " + (root_ / "demo").string() + " " +
                                 WOBBLECREST_GENERATED_DIR + " >/dev/null";
        ASSERT_EQ(std::system(pack.c_str()), 0);
    }

    // The demo package unpacked into the game folder beside the program through
    // launcher mode.
    void InstallDemoGame() {
        ASSERT_NO_FATAL_FAILURE(MakeDemoPackage());
        RunResult prepare = Run({"--prepare", "--game={root}/demo/skitterby-demo.pkg"});
        ASSERT_EQ(prepare.exit_code, 0) << prepare.stderr_text;
        ASSERT_TRUE(fs::is_regular_file(dir_ / "game" / "default.xex"));
    }

    static bool HasDisplay() {
        const char* display = std::getenv("DISPLAY");
        return display != nullptr && *display != '\0';
    }

    void WriteConfig(const std::string& text) {
        std::ofstream(dir_ / "WobblecrestRecomp.toml") << Expand(text);
    }

    fs::path root_, dir_, data_;
    bool plugin_from_elsewhere_ = false;
};

struct StartCase {
    const char* name;
    std::vector<std::string> args;
    const char* config;  // null: no configuration file
    std::vector<std::string> present;
    std::vector<std::string> absent;
};

TEST_F(ProgramTest, StartsAndLogsTheResolvedRoots) {
    const StartCase cases[] = {
        {"debug level from the command line",
         {"--log_level=debug"},
         nullptr,
         {"WobblecrestRecomp starting", "  User data:      {root}/data/WobblecrestRecomp",
          "  Cache root:     {dir}/cache", "The game is not set up yet"},
         {"Loaded config", "  Game directory:", "  Update data:", "  Metadata root:"}},
        {"debug level from the configuration file",
         {},
         "log_level = \"debug\"\n",
         {"Loaded config: {dir}/WobblecrestRecomp.toml", "WobblecrestRecomp starting",
          "  Cache root:     {dir}/cache"},
         {}},
        {"without debug level the start-up lines stay out",
         {},
         nullptr,
         {"The game is not set up yet"},
         {"WobblecrestRecomp starting"}},
        {"an explicit cache root is kept",
         {"--log_level=debug", "--cache_root={root}/mycache", "--metadata_root={root}/meta",
          "--update_data_root={root}/update"},
         nullptr,
         {"  Cache root:     {root}/mycache", "  Metadata root:  {root}/meta",
          "  Update data:    {root}/update"},
         {"  Cache root:     {dir}/cache"}},
        {"the default cache under a given user root moves beside the program",
         {"--log_level=debug", "--user_data_root={root}/user"},
         nullptr,
         {"  User data:      {root}/user", "  Cache root:     {dir}/cache"},
         {"{root}/user/cache"}},
        {"a path set only in the configuration file does not change this start",
         {},
         "log_level = \"debug\"\ncache_root = \"{root}/from_config\"\n"
         "user_data_root = \"{root}/from_config\"\n",
         {"  Cache root:     {dir}/cache", "  User data:      {root}/data/WobblecrestRecomp"},
         {"from_config"}},
        {"log_verbose turns the default level info into trace",
         {"--log_verbose"},
         nullptr,
         {"WobblecrestRecomp starting"},
         {}},
        {"log_verbose from the configuration file counts too",
         {},
         "log_verbose = true\n",
         {"Loaded config: {dir}/WobblecrestRecomp.toml", "WobblecrestRecomp starting"},
         {}},
        {"log_verbose leaves info written in capitals as it is",
         {"--log_level=INFO", "--log_verbose"},
         nullptr,
         {"The game is not set up yet"},
         {"WobblecrestRecomp starting"}},
        {"a category's own level from the configuration file",
         {},
         "[log_categories]\ncore = \"debug\"\n",
         {"WobblecrestRecomp starting", "  Cache root:     {dir}/cache"},
         {}},
    };
    for (const StartCase& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir_ / "WobblecrestRecomp.toml");
        fs::remove_all(dir_ / "logs");
        if (c.config) WriteConfig(c.config);
        RunResult run = Run(c.args);
        // Headless, with no game set up and none given, start-up fails.
        EXPECT_EQ(run.exit_code, 1) << run.stderr_text;
        ExpectLogLines(run.log, c.present, c.absent);
    }
}

// The plugin is only defaulted to "xenos" when nobody set it: a value from the
// environment or the file stays (and here fails to load, naming itself). Paths
// follow the environment but not the file.
TEST_F(ProgramTest, EnvironmentAndFileValuesReachTheStart) {
    plugin_from_elsewhere_ = true;
    const struct {
        const char* name;
        std::map<std::string, std::string> env;
        const char* config;  // null: no configuration file
        std::vector<std::string> present;
        std::vector<std::string> absent;
    } cases[] = {
        {"environment",
         {{"KIV_GPU_PLUGIN", "nonesuch"},
          {"KIV_LOG_LEVEL", "debug"},
          {"KIV_CACHE_ROOT", "{root}/envcache"}},
         nullptr,
         {"  Cache root:     {root}/envcache"},
         {"'xenos'"}},
        {"configuration file",
         {},
         "gpu_plugin = \"nonesuch\"\nlog_level = \"debug\"\ncache_root = \"{root}/filecache\"\n",
         {"  Cache root:     {dir}/cache"},
         {"filecache", "'xenos'"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(dir_ / "WobblecrestRecomp.toml");
        fs::remove_all(dir_ / "logs");
        if (c.config) WriteConfig(c.config);
        RunResult run = Run({}, /*on_display=*/false, c.env);
        EXPECT_EQ(run.exit_code, 1) << run.stderr_text;
        EXPECT_NE(run.log.find("Failed to load GPU plugin 'nonesuch'. See log for details."),
                  std::string::npos)
            << run.log;
        ExpectLogLines(run.log, c.present, c.absent);
    }
}

TEST_F(ProgramTest, UnknownFlagExitsWithOneLineOnStderr) {
    RunResult run = Run({"--no_such_flag=1"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(std::count(run.stderr_text.begin(), run.stderr_text.end(), '\n'), 1)
        << run.stderr_text;
    EXPECT_NE(run.stderr_text.find("no_such_flag"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir_ / "logs"));
}

TEST_F(ProgramTest, InstalledGameFolderBecomesTheGameDirectory) {
    fs::create_directories(dir_ / "game");
    std::ofstream(dir_ / "game" / "default.xex") << "x";
    RunResult run = Run({"--log_level=debug"});
    EXPECT_NE(run.log.find(Expand("  Game directory: {dir}/game")), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("The game is not set up yet"), std::string::npos);
    // Not an executable image: start-up fails before the message loop.
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.log.find("Failed to load XEX (game:\\default.xex): C000007B"), std::string::npos)
        << run.log;

    // A root given by flag is logged as given but replaced by the installed game
    // before the runtime checks it.
    fs::remove_all(dir_ / "logs");
    run = Run({"--log_level=debug", "--game_data_root={root}/elsewhere"});
    EXPECT_NE(run.log.find(Expand("  Game directory: {root}/elsewhere")), std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("does not exist"), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Entrypoint XEX not found"), std::string::npos) << run.log;
}

TEST_F(ProgramTest, DemoGameLoopsUntilTheProgramIsInterrupted) {
    InstallDemoGame();
    // The loop polls the pads every step; the poll rate is logged each second.
    RunResult run = Run({"--log_level=debug"}, false, {}, kPadPollsLogged);
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    ExpectLogLines(run.log,
                   {"XNotifyCreateListener: areas 0xef", "XOnlineStartup: no online services",
                    kPadPollsLogged},
                   {});
    EXPECT_NE(
        run.log.find(Expand("Loaded {dir}/game/default.xex (title 4E4C07B3, entry 82497000)")),
        std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find(kQuitWhileRunning), std::string::npos) << run.log;
    EXPECT_EQ(run.log.find("Execution complete"), std::string::npos) << run.log;
    // Without a graphics system there is no shader storage.
    EXPECT_EQ(run.log.find("Initializing shader storage"), std::string::npos) << run.log;

    if (!HasDisplay()) GTEST_SKIP() << "no display for the default GPU plugin";
    fs::remove_all(dir_ / "logs");
    run = Run({}, /*on_display=*/true, {}, kGameStarted);
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_NE(run.log.find("Initializing shader storage for title 4E4C07B3..."), std::string::npos)
        << run.log;
    EXPECT_NE(run.log.find(kQuitWhileRunning), std::string::npos) << run.log;
    EXPECT_TRUE(fs::is_directory(dir_ / "cache" / "shaders" / "4E4C07B3"));
}

// The image names its own entry address: one the program's table lacks runs
// the game's start-up; the address of another function of the program does
// not launch.
TEST_F(ProgramTest, AnImagesOwnEntryRunsTheGameUnlessAnotherFunctionHoldsIt) {
    InstallDemoGame();
    const struct {
        const char* name;
        uint32_t entry;
        int exit_code;
        const char* line;
    } cases[] = {
        {"its own address", 0x82100000, 0, kQuitWhileRunning},
        {"the swap routine's", d3d::kSwapRoutineAddress, 1,
         "the entry point 8221EDE0 is another function"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wobblecrest::tools::XexSpec spec = wobblecrest::tools::DemoXexSpec();
        spec.entry_point = c.entry;
        std::string error;
        ASSERT_TRUE(wobblecrest::tools::WriteFile(dir_ / "game" / "default.xex",
                                                  wobblecrest::tools::WriteXex(spec), error));
        fs::remove_all(dir_ / "logs");
        RunResult run = Run({"--log_level=debug"}, false, {}, kPadPollsLogged);
        EXPECT_EQ(run.exit_code, c.exit_code) << run.stderr_text;
        ExpectLogLines(run.log, {c.line}, {});
    }
}

TEST_F(ProgramTest, FirstStartWithoutAScreenUnpacksTheGivenGameOrFails) {
    ASSERT_NO_FATAL_FAILURE(MakeDemoPackage());
    const struct {
        const char* name;
        std::vector<std::string> args;
        int exit_code;
        std::vector<std::string> present;
        bool installed;
    } cases[] = {
        {"nothing given",
         {},
         1,
         {"The game is not set up yet: {dir}/game holds no default.xex", "--game=PATH"},
         false},
        {"a package that is not there",
         {"--game={root}/missing.pkg"},
         1,
         {"Setting up the game from {root}/missing.pkg", "Setting up the game failed: "},
         false},
        {"the demo package",
         {"--game={root}/demo/skitterby-demo.pkg"},
         0,
         {"Setting up the game from {root}/demo/skitterby-demo.pkg", "Unpacking: 100% (",
          "The game is set up in {dir}/game", "Loaded {dir}/game/default.xex", kQuitWhileRunning},
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_ / "logs");
        RunResult run = Run(c.args, false, {}, c.installed ? kGameStarted : "");
        EXPECT_EQ(run.exit_code, c.exit_code) << run.stderr_text;
        for (const auto& line : c.present) {
            EXPECT_NE(run.log.find(Expand(line)), std::string::npos)
                << "missing '" << Expand(line) << "' in:\n"
                << run.log;
        }
        EXPECT_EQ(fs::is_regular_file(dir_ / "game" / "default.xex"), c.installed);
        // The start-up settings go in as the archive the game mounts.
        EXPECT_EQ(fs::is_regular_file(dir_ / "game" / "startup.pak"), c.installed);
        if (!c.installed) {
            EXPECT_EQ(run.log.find(kQuitWhileRunning), std::string::npos);
        }
    }
}

TEST_F(ProgramTest, FirstStartOnADisplayUnpacksThroughTheSetupScreen) {
    if (!HasDisplay()) GTEST_SKIP() << "no display for the setup screen";
    ASSERT_NO_FATAL_FAILURE(MakeDemoPackage());
    RunResult run =
        Run({"--game={root}/demo/skitterby-demo.pkg"}, /*on_display=*/true, {}, kGameStarted);
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "game" / "default.xex"));
    EXPECT_EQ(run.log.find("Setting up the game from"), std::string::npos)
        << "the screen unpacks, not the headless path:\n"
        << run.log;
    EXPECT_NE(run.log.find(Expand("Loaded {dir}/game/default.xex")), std::string::npos) << run.log;
    EXPECT_NE(run.log.find(kQuitWhileRunning), std::string::npos) << run.log;

    // The next start finds the game and ignores a --game that is no longer there.
    fs::remove_all(dir_ / "logs");
    run = Run({"--game={root}/gone.pkg"}, /*on_display=*/true, {}, kGameStarted);
    EXPECT_EQ(run.exit_code, 0) << run.stderr_text;
    EXPECT_NE(run.log.find(kQuitWhileRunning), std::string::npos) << run.log;
}

// The setup screen unpacks a package whose program is no executable image: the
// game cannot start, and the process must say so with its exit code.
TEST_F(ProgramTest, AGameThatCannotStartAfterTheSetupScreenEndsWithOne) {
    if (!HasDisplay()) GTEST_SKIP() << "no display for the setup screen";
    wobblecrest::tools::PackageBuilder builder;
    builder.AddFile("default.xex", "not an executable image");
    std::string error;
    ASSERT_TRUE(builder.Write(root_ / "bad.pkg", error)) << error;
    RunResult run = Run({"--game={root}/bad.pkg"}, /*on_display=*/true);
    EXPECT_EQ(run.exit_code, 1) << run.stderr_text;
    EXPECT_TRUE(fs::is_regular_file(dir_ / "game" / "default.xex"));
}

TEST_F(ProgramTest, UnknownGpuPluginEndsStartUpWithOne) {
    RunResult run = Run({"--gpu_plugin=nonesuch"});
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_NE(run.log.find("Failed to load GPU plugin 'nonesuch'. See log for details."),
              std::string::npos)
        << run.log;
    EXPECT_EQ(run.log.find("The game is not set up yet"), std::string::npos) << run.log;
}

TEST_F(ProgramTest, LauncherModeOpensNoWindowAndNoLog) {
    RunResult run = Run({"--prepare", "--game={root}/missing.pkg"});
    EXPECT_NE(run.exit_code, 0);
    EXPECT_FALSE(fs::exists(dir_ / "logs"));
}

}  // namespace
