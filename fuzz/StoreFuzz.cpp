// fuzz/StoreFuzz.cpp: the progress store file, as damaged as it comes: the bytes are the file
// (a SQLite database in a good case), opened as the game opens it. A broken file is moved aside
// and a fresh store starts (the player is told); whatever opens must read and take writes.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/store/Store.h"
#include "fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace fs = std::filesystem;
    const fs::path dir = fuzz::Scratch() / "store";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "progress.db";
    fuzz::WriteFile(file, fuzz::AsText(data, size));
    engine::StoreOpenResult opened = engine::OpenSqliteStore(file);
    if (!opened.store) {  // refused with its reason: nothing to use
        fuzz::RequireOneLine("the store's error", opened.error);
        return 0;
    }
    if (!opened.notice.empty()) fuzz::RequireOneLine("the store's notice", opened.notice);
    for (const engine::StoreEntry& entry : opened.store->Entries()) (void)entry;
    opened.store->SetInt("Gold", opened.store->GetInt("Gold") + 1);
    opened.store->SetString("Probe", "探针");
    if (opened.store->GetString("Probe", "") != "探针") std::abort();
    return 0;
}
