// Start to first presented frame, then exit: WobblecrestRecomp (game folder
// ready, --exit_after_first_frame, the "xenos" plugin) against bare_first_frame
// (an SDL2 window with an OpenGL 3.3 context that clears, presents one frame
// and exits), each run as a whole process, alternately, in the same run.
// Needs a display (run it under Xvfb with LIBGL_ALWAYS_SOFTWARE=1 for Mesa's
// software driver). The counter `ratio` is program time over bare time.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program to its end with the parent's environment plus `extra`;
// its exit code, or -1.
int RunProcess(const std::vector<std::string>& args, const std::vector<std::string>& extra) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (!entry.starts_with("KIV_")) env_text.push_back(entry);
    }
    env_text.insert(env_text.end(), extra.begin(), extra.end());
    std::vector<char*> envp;
    for (std::string& s : env_text) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text = args;
    std::vector<char*> argv;
    for (std::string& s : argv_text) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

double TimedRunMs(const std::vector<std::string>& args, const std::vector<std::string>& extra,
                  bool* ok) {
    const auto start = std::chrono::steady_clock::now();
    *ok = RunProcess(args, extra) == 0 && *ok;
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// A copy of the program in a folder of its own, with the demo game unpacked
// beside it.
class ProgramFolder {
public:
    ProgramFolder() {
        char pattern[] = "/tmp/wobblecrest_first_frame_XXXXXX";
        if (mkdtemp(pattern) == nullptr) return;
        root_ = pattern;
        fs::create_directories(root_ / "bin");
        program_ = root_ / "bin" / "WobblecrestRecomp";
        fs::copy_file(WOBBLECREST_PROGRAM, program_);
        env_ = {"SDL_AUDIODRIVER=dummy", "KIV_NO_MESSAGE_BOX=1",
                "XDG_DATA_HOME=" + (root_ / "data").string()};
        const bool packed = RunProcess({WOBBLECREST_PACK_SAMPLES, WOBBLECREST_SAMPLES_DIR,
                                        root_.string(), WOBBLECREST_GENERATED_DIR},
                                       {}) == 0;
        fs::path package;
        for (const auto& entry : fs::directory_iterator(root_)) {
            if (entry.path().extension() == ".pkg") package = entry.path();
        }
        ready_ =
            packed && !package.empty() &&
            RunProcess({program_.string(), "--prepare", "--game=" + package.string()}, env_) == 0 &&
            fs::exists(root_ / "bin" / "game" / "default.xex");
    }
    ~ProgramFolder() {
        if (!root_.empty()) fs::remove_all(root_);
    }

    bool ready() const { return ready_; }
    std::vector<std::string> Command() const {
        return {program_.string(), "--exit_after_first_frame", "--gpu_plugin=xenos"};
    }
    const std::vector<std::string>& env() const { return env_; }
    std::string Log() const {
        std::ifstream in(root_ / "bin" / "logs" / "WobblecrestRecomp.log");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    fs::path root_;
    fs::path program_;
    std::vector<std::string> env_;
    bool ready_ = false;
};

void BM_FirstFrame(benchmark::State& state) {
    if (std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("needs a display (DISPLAY)");
        return;
    }
    const ProgramFolder folder;
    if (!folder.ready()) {
        state.SkipWithError("could not prepare the program's folder");
        return;
    }
    bool ok = true;
    double program_ms = 0;
    double bare_ms = 0;
    for (auto _ : state) {
        bare_ms += TimedRunMs({BARE_FIRST_FRAME}, {}, &ok);
        const double ms = TimedRunMs(folder.Command(), folder.env(), &ok);
        program_ms += ms;
        state.SetIterationTime(ms / 1000.0);
    }
    if (!ok) {
        state.SkipWithError("a run failed");
        return;
    }
    if (folder.Log().find("First frame presented") == std::string::npos) {
        state.SkipWithError("the program ended without presenting a frame");
        return;
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["program_ms"] = program_ms / runs;
    state.counters["bare_ms"] = bare_ms / runs;
    state.counters["ratio"] = program_ms / bare_ms;
}

BENCHMARK(BM_FirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
