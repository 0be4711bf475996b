// Unpacking a 256 MiB package against `cp` of the same package file on the same
// disk, both timed in each iteration, for a package whose files are contiguous
// and one whose files are chained through shuffled blocks:
//  - in this process (ExtractPackage alone);
//  - as the whole program in launcher mode (`--prepare`), which also flushes the
//    game folder to the disk before swapping it in; its second baseline is `cp`
//    followed by `sync` of the copy.
// The counters "ratio" (and "ratio_cp_sync") are unpack time over baseline time,
// summed over all iterations (targets: chained 1.3, contiguous 1.2).
//   build-release/benchmarks/package_unpack_benchmark
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "host/package/package_extract.h"
#include "tools/package_writer/package_builder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using wobblecrest::tools::BlockLayout;

constexpr uint64_t kMiB = 1024 * 1024;
constexpr uint64_t kLargeFile = 192 * kMiB;
constexpr int kSmallFiles = 64;
constexpr uint64_t kSmallFile = kMiB + 123;

std::string Bytes(uint64_t size, uint32_t seed) {
    std::string bytes(size, '\0');
    uint64_t x = seed * 0x9E3779B97F4A7C15ull + 1;
    for (uint64_t i = 0; i + 8 <= size; i += 8) {
        x ^= x << 13;
        x ^= x >> 7;
        x ^= x << 17;
        std::memcpy(bytes.data() + i, &x, 8);
    }
    return bytes;
}

std::string Quote(const fs::path& path) { return "'" + path.string() + "'"; }

double Seconds(const char* command) {
    const auto start = Clock::now();
    if (std::system(command) != 0) return -1;
    return std::chrono::duration<double>(Clock::now() - start).count();
}

struct Workspace {
    fs::path folder;
    fs::path package;
    explicit Workspace(BlockLayout layout) {
        folder = fs::temp_directory_path() / ("wc-unpack-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "program");
        package = folder / "package";
        wobblecrest::tools::PackageBuilder builder;
        builder.AddFile("default.xex", Bytes(3 * kMiB + 5, 1), -1, layout);
        builder.AddFile("large.bin", Bytes(kLargeFile, 2), -1, layout);
        const int16_t media = builder.AddFolder("media");
        for (int i = 0; i < kSmallFiles; ++i) {
            builder.AddFile("file" + std::to_string(i), Bytes(kSmallFile, 10 + i), media, layout);
        }
        std::string error;
        if (!builder.Write(package, error)) std::abort();
    }
    ~Workspace() { fs::remove_all(folder); }
    // Dirty pages of the previous run (the copy, the last unpack) must not slow
    // the next one down: each starts with everything on the disk.
    void Settle() const {
        fs::remove(folder / "copy");
        fs::remove_all(folder / "out");
        fs::remove_all(folder / "program" / "game");
        std::system("sync");
    }
};

BlockLayout LayoutOf(const benchmark::State& state) {
    return state.range(0) != 0 ? BlockLayout::kChainShuffled : BlockLayout::kContiguous;
}

void BM_UnpackInProcess(benchmark::State& state) {
    const Workspace work(LayoutOf(state));
    const std::string copy = "cp " + Quote(work.package) + " " + Quote(work.folder / "copy");
    double copy_seconds = 0;
    double unpack_seconds = 0;
    for (auto _ : state) {
        work.Settle();
        const double copied = Seconds(copy.c_str());
        if (copied < 0) state.SkipWithError("cp failed");
        work.Settle();
        const auto start = Clock::now();
        std::string error;
        if (!wobblecrest::ExtractPackage(work.package, work.folder / "out", {}, error)) {
            state.SkipWithError(error.c_str());
        }
        const double unpack = std::chrono::duration<double>(Clock::now() - start).count();
        copy_seconds += copied;
        unpack_seconds += unpack;
        state.SetIterationTime(unpack);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(work.package)));
    state.counters["cp_ms"] = 1000 * copy_seconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = unpack_seconds / copy_seconds;
}

void BM_PrepareProcess(benchmark::State& state) {
    const Workspace work(LayoutOf(state));
    const fs::path program = work.folder / "program" / "WobblecrestRecomp";
    fs::copy_file(WOBBLECREST_PROGRAM, program);
    const std::string copy = "cp " + Quote(work.package) + " " + Quote(work.folder / "copy");
    const std::string copy_sync = copy + " && sync " + Quote(work.folder / "copy");
    const std::string prepare =
        Quote(program) + " --prepare " + Quote("--game=" + work.package.string()) + " >/dev/null";
    double copy_seconds = 0;
    double copy_sync_seconds = 0;
    double prepare_seconds = 0;
    for (auto _ : state) {
        work.Settle();
        const double copied = Seconds(copy.c_str());
        work.Settle();
        const double copied_synced = Seconds(copy_sync.c_str());
        work.Settle();
        const double prepared = Seconds(prepare.c_str());
        if (copied < 0 || copied_synced < 0 || prepared < 0) state.SkipWithError("a run failed");
        copy_seconds += copied;
        copy_sync_seconds += copied_synced;
        prepare_seconds += prepared;
        state.SetIterationTime(prepared);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["cp_ms"] = 1000 * copy_seconds / n;
    state.counters["cp_sync_ms"] = 1000 * copy_sync_seconds / n;
    state.counters["ratio"] = prepare_seconds / copy_seconds;
    state.counters["ratio_cp_sync"] = prepare_seconds / copy_sync_seconds;
}

BENCHMARK(BM_UnpackInProcess)
    ->ArgName("chained")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_PrepareProcess)
    ->ArgName("chained")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
