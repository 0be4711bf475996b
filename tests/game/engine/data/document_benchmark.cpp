// Document parsing throughput against reading the same bytes: LoadDataTree
// (read and parse) and the parse alone, beside FileSystem::LoadFile of the
// same document and beside a pass that only splits the text into the
// format's items and builds nothing. Compare the bytes_per_second columns
// within one run: the parse against the split is the figure that counts.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "game/engine/data/data_node.h"
#include "game/engine/data/data_node_ref.h"
#include "game/engine/data/data_tree_parser.h"
#include "game/engine/files/file_system.h"
#include "platform/xapi/files/file_api.h"
#include "platform/xapi/files/file_api_wiring.h"
#include "tests/game/engine/files/game_memory.h"
#include "tests/game/engine/files/package_writer.h"
#include "tests/support/temp_folder.h"

namespace game {

namespace {

constexpr const char* kDocumentName = "bench/level.txt";

// About 1 MiB of the kinds of text the game's data holds.
std::string MakeDocument() {
    std::string text = "// generated for the benchmark\n";
    for (int i = 0; text.size() < (1 << 20); ++i) {
        const std::string n = std::to_string(i);
        text += "*object" + n + " {\n  *type \"crate\"\n  *x " + n + ".5\n  *y -" + n +
                "\n  *flags " + n + "\n  *label \"Object number " + n + "\" // note\n" +
                "  *sprite { *name sprites/crate_" + n + ".png *frames 4 }\n  { *anon " + n +
                " }\n}\n";
    }
    return text;
}

struct Environment {
    Environment() : text(MakeDocument()) {
        xapi::SetGameFolder(folder.path());
        folder.Write("bench.pak", BuildPackage({{kDocumentName, text}}));
        ready = memory.ready() && FileSystem::Create();
    }
    ~Environment() {
        FileSystem::Destroy();
        xapi::SetGameFolder({});
    }
    GameMemory memory;
    test_support::TempFolder folder;
    std::string text;
    bool ready = false;
};

Environment& Env() {
    static Environment environment;
    return environment;
}

bool IsBlank(char c) { return c == 0 || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsLineEnd(char c) { return c == 0 || c == '\n' || c == '\r'; }
bool EndsToken(char c) { return IsBlank(c) || c == '{' || c == '}'; }

// The items of the text by the format's rules (blanks, comments, names,
// includes, braces, quoted and plain values): their count and total length.
struct Split {
    uint64_t items = 0;
    uint64_t bytes = 0;
};

Split SplitDocument(const char* p, const char* end) {
    Split split;
    auto comment = [&](const char* at) { return at + 1 < end && at[0] == '/' && at[1] == '/'; };
    auto skip_comment = [&] {
        while (p < end && !IsLineEnd(*p)) ++p;
    };
    while (p < end) {
        const char c = *p;
        if (IsBlank(c)) {
            ++p;
            continue;
        }
        if (comment(p)) {
            skip_comment();
            continue;
        }
        const char* start = p;
        if (c == '{' || c == '}') {
            ++p;
        } else if (c == '@') {
            while (p < end && !IsLineEnd(*p) && !comment(p)) ++p;
        } else if (c == '"') {
            ++p;
            while (p < end && *p != '"' && !IsLineEnd(*p)) ++p;
            if (p < end) ++p;
        } else {
            if (c == '*') ++p;
            while (p < end && !EndsToken(*p) && !comment(p)) ++p;
        }
        ++split.items;
        split.bytes += static_cast<uint64_t>(p - start);
    }
    return split;
}

void BM_SplitDocumentText(benchmark::State& state) {
    Environment& env = Env();
    for (auto _ : state) {
        Split split = SplitDocument(env.text.data(), env.text.data() + env.text.size());
        benchmark::DoNotOptimize(split);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(env.text.size()));
}

void BM_ReadDocumentBytes(benchmark::State& state) {
    Environment& env = Env();
    if (!env.ready) return state.SkipWithError("no file system");
    for (auto _ : state) {
        uint32_t size = 0;
        void* text = FileSystem::LoadFile(kDocumentName, kMemoryTagText, &size);
        benchmark::DoNotOptimize(text);
        GameFree(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(env.text.size()));
}

void BM_LoadDataTree(benchmark::State& state) {
    Environment& env = Env();
    if (!env.ready) return state.SkipWithError("no file system");
    for (auto _ : state) {
        DataNodeRef root;
        benchmark::DoNotOptimize(LoadDataTree(root, kDocumentName, -1));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(env.text.size()));
}

void BM_ParseDocumentText(benchmark::State& state) {
    Environment& env = Env();
    if (!env.ready) return state.SkipWithError("no file system");
    for (auto _ : state) {
        DataTreeParser parser;
        DataNode* root = parser.Parse(env.text.data(), static_cast<uint32_t>(env.text.size()), -1);
        benchmark::DoNotOptimize(root);
        root->Release();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(env.text.size()));
}

BENCHMARK(BM_SplitDocumentText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDocumentBytes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadDataTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseDocumentText)->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace game
