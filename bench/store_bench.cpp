// bench/store_bench.cpp: how fast the progress store saves and reads values. Each write is a
// committed SQLite transaction (WAL, synchronous=NORMAL); reads come from memory.
#include <stdlib.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "engine/store/Store.h"

namespace {

constexpr int kKeys = 64;  // about the number of keys the game keeps

// A store file in a scratch directory, removed afterwards.
class ScratchStore {
public:
    ScratchStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
        // mkdtemp replaces the six X's inside the buffer it is given, so pattern holds the real
        // directory name only after the call.
        if (::mkdtemp(pattern.data()) != nullptr) dir_ = pattern;
        // A store that fails to open leaves store_ null; Get() then returns null and each
        // benchmark skips itself with an error.
        store_ = engine::OpenSqliteStore(dir_ / "progress.db").store;
    }
    ScratchStore(const ScratchStore&) = delete;
    ScratchStore& operator=(const ScratchStore&) = delete;
    ~ScratchStore() {
        // The store is closed before its directory is deleted. Left to member destruction, it
        // would close only after remove_all had run.
        store_.reset();
        // The error_code overload reports a failed removal without throwing, which matters inside
        // a destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    engine::Store* Get() { return store_.get(); }

private:
    std::filesystem::path dir_;
    std::unique_ptr<engine::Store> store_;
};

// Builds "Level0Score" to "Level63Score" ahead of the timed loops, so string formatting is not
// part of the measured cost.
std::array<std::string, kKeys> Keys() {
    std::array<std::string, kKeys> keys;
    for (int i = 0; i < kKeys; ++i) keys[i] = fmt::format("Level{}Score", i);
    return keys;
}

void BM_SqliteSetInt(benchmark::State& state) {
    ScratchStore scratch;
    engine::Store* store = scratch.Get();
    if (!store) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    int n = 0;
    for (auto _ : state) {
        // Writing n makes every write a real change: a key comes round after 64 writes with a
        // value 64 higher, so Level3Score gets 3, 67, 131.
        store->SetInt(keys[n % kKeys], n);
        ++n;
    }
    if (!store->LastError().empty()) state.SkipWithError(store->LastError().c_str());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteSetInt);

void BM_SqliteSetString(benchmark::State& state) {
    ScratchStore scratch;
    engine::Store* store = scratch.Get();
    if (!store) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    // Each write changes the text: SQLite skips rewriting a row whose bytes are unchanged.
    std::string text(static_cast<std::size_t>(state.range(0)), 'x');
    int n = 0;
    for (auto _ : state) {
        // One letter changes per write, cycling through the text and the alphabet: with 16 bytes,
        // n = 17 sets text[1] to 'r'. The modulo needs a text of at least one byte.
        text[static_cast<std::size_t>(n) % text.size()] = static_cast<char>('a' + n % 26);
        store->SetString(keys[n % kKeys], text);
        ++n;
    }
    if (!store->LastError().empty()) state.SkipWithError(store->LastError().c_str());
    state.SetItemsProcessed(state.iterations());
    // Counts the bytes of the values only, not those of the keys.
    state.SetBytesProcessed(state.iterations() * state.range(0));
}
// The arguments are text lengths in bytes, read back through state.range(0).
BENCHMARK(BM_SqliteSetString)->Arg(16)->Arg(1024);

void BM_SqliteGetInt(benchmark::State& state) {
    ScratchStore scratch;
    engine::Store* store = scratch.Get();
    if (!store) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    // All keys are filled before timing starts, so each read finds a stored value.
    for (int i = 0; i < kKeys; ++i) store->SetInt(keys[i], i);
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt(keys[n % kKeys]));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetInt);

void BM_SqliteGetString(benchmark::State& state) {
    ScratchStore scratch;
    engine::Store* store = scratch.Get();
    if (!store) return state.SkipWithError("cannot open the store");
    const auto keys = Keys();
    for (int i = 0; i < kKeys; ++i) store->SetString(keys[i], "第一关");
    int n = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetString(keys[n % kKeys], ""));
        ++n;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SqliteGetString);

// Opening a store of kKeys values: the lock, the quick check and the load.
void BM_SqliteOpen(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "store-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return state.SkipWithError("no scratch directory");
    const std::filesystem::path dir = pattern;
    {
        // The block ends the first store's life before the timed loop opens the same file again.
        auto opened = engine::OpenSqliteStore(dir / "progress.db");
        if (!opened.store) return state.SkipWithError(opened.error.c_str());
        const auto keys = Keys();
        for (int i = 0; i < kKeys; ++i) opened.store->SetInt(keys[i], i);
    }
    for (auto _ : state) {
        // opened is destroyed at the end of each pass, so the time covers closing as well as
        // opening, and the next pass finds the file closed.
        auto opened = engine::OpenSqliteStore(dir / "progress.db");
        benchmark::DoNotOptimize(opened.store.get());
    }
    state.SetItemsProcessed(state.iterations());
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_SqliteOpen);

}  // namespace

BENCHMARK_MAIN();
