// Unpacking a 256 MiB package against `cp` of the same package file on the same
// disk, both timed in each iteration. The counter "ratio" is unpack time over
// copy time summed over all iterations (target: at most 1.3).
//   build/benchmarks/package_unpack_benchmark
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

struct Workspace {
    fs::path folder;
    explicit Workspace(wobblecrest::tools::BlockLayout layout) {
        folder = fs::temp_directory_path() / ("wc-unpack-bench-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        wobblecrest::tools::PackageBuilder builder;
        builder.AddFile("default.xex", Bytes(3 * kMiB + 5, 1), -1, layout);
        builder.AddFile("large.bin", Bytes(kLargeFile, 2), -1, layout);
        const int16_t media = builder.AddFolder("media");
        for (int i = 0; i < kSmallFiles; ++i) {
            builder.AddFile("file" + std::to_string(i), Bytes(kSmallFile, 10 + i), media, layout);
        }
        std::string error;
        if (!builder.Write(folder / "package", error)) std::abort();
    }
    ~Workspace() { fs::remove_all(folder); }
};

void BM_UnpackAgainstCopy(benchmark::State& state) {
    const auto layout = static_cast<wobblecrest::tools::BlockLayout>(state.range(0));
    const Workspace work(layout);
    const fs::path package = work.folder / "package";
    const std::string copy_command =
        "cp '" + package.string() + "' '" + (work.folder / "copy").string() + "'";
    double copy_seconds = 0;
    double unpack_seconds = 0;
    for (auto _ : state) {
        fs::remove(work.folder / "copy");
        fs::remove_all(work.folder / "out");
        const auto t0 = Clock::now();
        if (std::system(copy_command.c_str()) != 0) state.SkipWithError("cp failed");
        const auto t1 = Clock::now();
        std::string error;
        if (!wobblecrest::ExtractPackage(package, work.folder / "out", {}, error)) {
            state.SkipWithError(error.c_str());
        }
        const auto t2 = Clock::now();
        const double copy = std::chrono::duration<double>(t1 - t0).count();
        const double unpack = std::chrono::duration<double>(t2 - t1).count();
        copy_seconds += copy;
        unpack_seconds += unpack;
        state.SetIterationTime(unpack);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(fs::file_size(package)));
    state.counters["copy_ms"] = 1000 * copy_seconds / static_cast<double>(state.iterations());
    state.counters["ratio"] = unpack_seconds / copy_seconds;
}

BENCHMARK(BM_UnpackAgainstCopy)
    ->ArgName("chained")
    ->Arg(static_cast<int>(wobblecrest::tools::BlockLayout::kContiguous))
    ->Arg(static_cast<int>(wobblecrest::tools::BlockLayout::kChainForward))
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

}  // namespace
