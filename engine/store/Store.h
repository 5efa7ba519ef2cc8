// engine/store/Store.h: the progress store, a key-value store of ints and strings that keeps
// everything the game remembers between scenes and launches.
//
// Keys are case-sensitive. Every write is visible to the next read at once, and the SQLite store
// commits it before the call returns. Nothing here throws.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/StoreValues.h"

namespace engine {

/// A key-value store of 32-bit ints and strings.
class Store {
public:
    virtual ~Store() = default;
    /// The int under `key`; 0 when absent or when the key holds a string.
    virtual int GetInt(std::string_view key) const = 0;
    /// Stores an int under `key`, replacing a string there.
    virtual void SetInt(std::string_view key, int value) = 0;
    /// The string under `key`; `fallback` when absent or when the key holds an int.
    virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
    /// Stores a string (any bytes) under `key`, replacing an int there.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    /// True when `key` holds a value of either type.
    virtual bool HasKey(std::string_view key) const = 0;
    /// Every key with its value, sorted by key in byte order (for reports and tests).
    virtual std::vector<StoreEntry> Entries() const = 0;
    /// Why writes of this run are not saved now (disk full, I/O error, a read-only store),
    /// empty while every write is saved. An unsaved write still reads back in this run.
    virtual const std::string& LastError() const = 0;
};

/// A store that lives in memory only (tests and the default headless run).
class MemoryStore final : public Store {
public:
    /// The int under `key`; 0 when absent or a string.
    int GetInt(std::string_view key) const override;
    /// Stores an int under `key`.
    void SetInt(std::string_view key, int value) override;
    /// The string under `key`; `fallback` when absent or an int.
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    /// Stores a string under `key`.
    void SetString(std::string_view key, std::string_view value) override;
    /// True when `key` holds a value.
    bool HasKey(std::string_view key) const override;
    /// Every key with its value, sorted by key.
    std::vector<StoreEntry> Entries() const override;
    /// Always empty: memory writes cannot fail.
    const std::string& LastError() const override { return error_; }

private:
    StoreValues values_;
    std::string error_;
};

/// Result of opening a store file.
struct StoreOpenResult {
    /// The open store; null only when opening failed (see `error`).
    std::unique_ptr<Store> store;
    /// Non-empty when a bad file was moved aside and a fresh store started, or when the store
    /// cannot be written (tell the player, one line).
    std::string notice;
    /// Where the bad file was moved to, when `notice` is set (the game may word its own message).
    std::filesystem::path moved_aside;
    /// Non-empty when the store could not be opened (another running copy holds it, or I/O).
    std::string error;
};

/// Opens (or creates) the SQLite store at `file`, creating its directory as needed. While the
/// store lives it holds an exclusive lock on `<file>.lock`. A file that is not a valid store is
/// moved aside to `<file>.corrupt-N` (never overwritten) and a fresh store is started.
///
/// A write the disk refuses (full, failing) is kept in memory and one warning is logged; every
/// unsaved write is tried again with each later one, so it is saved once the disk has room (one
/// line says so), or a warning at closing counts what was lost. A store that cannot be written
/// at all (a read-only folder or medium) opens with what the file holds, keeps this run's writes
/// in memory only, and says so in `notice`.
StoreOpenResult OpenSqliteStore(const std::filesystem::path& file);

/// The default store file: $GAME_STORE if set, else $XDG_DATA_HOME/horror-shooter/progress.db,
/// else $HOME/.local/share/horror-shooter/progress.db (else ./progress.db). Creates the
/// directory as needed.
std::filesystem::path DefaultStorePath();

}  // namespace engine
