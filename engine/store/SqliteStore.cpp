// engine/store/SqliteStore.cpp: the progress store kept in an SQLite file.
//
// Durability: the file is in WAL mode with synchronous=NORMAL. Every write is its own
// transaction, and its commit is in the WAL (in the operating system's hands) before the call
// returns, so a crashed or killed game loses no write that returned. A power loss may drop the
// last writes before the next checkpoint; that is accepted for a phone game's progress, in
// exchange for no fsync per write.
#include <climits>
#include <cstdint>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/store/FileLock.h"
#include "engine/store/MoveAside.h"
#include "engine/store/Sqlite.h"
#include "engine/store/Store.h"
#include "engine/store/StoreCheck.h"
#include "engine/store/StoreSchema.h"

namespace engine {

namespace {

// Busy wait for a write when an outside tool (say, a database browser) holds the file: ms.
constexpr int kBusyTimeoutMs = 250;

class SqliteStore final : public Store {
public:
    SqliteStore(std::filesystem::path file, FileLock lock, sqlite::Database db,
                sqlite::Statement upsert, StoreValues values)
        : file_(std::move(file)),
          lock_(std::move(lock)),
          db_(std::move(db)),
          upsert_(std::move(upsert)),
          values_(std::move(values)) {}

    int GetInt(std::string_view key) const override { return values_.GetInt(key); }

    void SetInt(std::string_view key, int value) override {
        values_.SetInt(key, value);
        sqlite3_stmt* statement = upsert_.get();
        sqlite::BindText(statement, 1, key);
        sqlite3_bind_int64(statement, 2, value);
        sqlite3_bind_null(statement, 3);
        Commit(key);
    }

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values_.GetString(key, fallback);
    }

    void SetString(std::string_view key, std::string_view value) override {
        values_.SetString(key, value);
        sqlite3_stmt* statement = upsert_.get();
        sqlite::BindText(statement, 1, key);
        sqlite3_bind_null(statement, 2);
        sqlite::BindText(statement, 3, value);
        Commit(key);
    }

    bool HasKey(std::string_view key) const override { return values_.Find(key) != nullptr; }

    std::vector<StoreEntry> Entries() const override { return values_.Entries(); }

    const std::string& LastError() const override { return error_; }

private:
    // Runs the bound upsert as one autocommit transaction; a failure is kept in LastError.
    void Commit(std::string_view key) {
        sqlite3_stmt* statement = upsert_.get();
        const int rc = sqlite3_step(statement);
        if (rc != SQLITE_DONE) {
            error_ = fmt::format("could not save \"{}\" to {}: {}", key, file_.string(),
                                 sqlite3_errmsg(db_.get()));
        }
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);  // the bound views belong to the caller
    }

    std::filesystem::path file_;
    FileLock lock_;  // declared before the connection: released only after it closes
    sqlite::Database db_;
    sqlite::Statement upsert_;  // declared after the connection: finalised before it closes
    StoreValues values_;
    std::string error_;
};

StoreOpenResult Failed(std::string error) {
    StoreOpenResult result;
    result.error = std::move(error);
    return result;
}

// Reads every row into memory. A row a hand edit left out of range is skipped (reads absent).
bool LoadValues(sqlite3* db, StoreValues& values) {
    const sqlite::Statement rows = sqlite::Prepare(db, store_schema::kSelectAll);
    if (!rows) return false;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string_view key = sqlite::ColumnText(rows.get(), 0);
        if (sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER) {
            const std::int64_t number = sqlite3_column_int64(rows.get(), 1);
            if (number >= INT_MIN && number <= INT_MAX) {
                values.SetInt(key, static_cast<int>(number));
            }
        } else if (sqlite3_column_type(rows.get(), 2) == SQLITE_TEXT) {
            values.SetString(key, sqlite::ColumnText(rows.get(), 2));
        }
    }
    return rc == SQLITE_DONE;
}

}  // namespace

StoreOpenResult OpenSqliteStore(const std::filesystem::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);

    FileLockAttempt attempt = TryLockFile(WithSuffix(file, ".lock"));
    if (attempt.busy) {
        return Failed(fmt::format(
            "the progress store {} is in use by another running copy of the game; close it "
            "and start again",
            file.string()));
    }
    if (!attempt.lock.Held()) {
        return Failed(
            fmt::format("cannot open the progress store {}: {}", file.string(), attempt.error));
    }

    StoreOpenResult result;
    const StoreFileCheck check = CheckStoreFile(file);
    if (check.kind == StoreFileKind::kUnknown) {
        return Failed(
            fmt::format("cannot read the progress store {}: {}", file.string(), check.reason));
    }
    if (check.kind == StoreFileKind::kBad) {
        MovedAside moved = MoveAside(file);
        if (moved.to.empty()) {
            return Failed(fmt::format("the progress store {} cannot be used ({}) and {}",
                                      file.string(), check.reason, moved.error));
        }
        result.notice = fmt::format(
            "The saved progress in {} could not be used ({}). It was kept as {} and a new "
            "store was started.",
            file.string(), check.reason, moved.to.string());
        result.moved_aside = std::move(moved.to);
    }

    sqlite::Opened opened = sqlite::Open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    if (!opened.db) {
        return Failed(
            fmt::format("cannot open the progress store {}: {}", file.string(), opened.message));
    }
    sqlite3* db = opened.db.get();
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Exclusive locking: this process owns the file anyway (the lock file), and it spares
    // every write the shared-memory index and its file locks.
    const auto locking = sqlite::QueryText(db, "PRAGMA locking_mode = EXCLUSIVE");
    const auto journal = sqlite::QueryText(db, "PRAGMA journal_mode = WAL");
    if (!locking || *locking != "exclusive" || !journal || *journal != "wal" ||
        sqlite::Exec(db, "PRAGMA synchronous = NORMAL") != 0) {
        return Failed(fmt::format("cannot set up the progress store {}: {}", file.string(),
                                  sqlite3_errmsg(db)));
    }
    if (check.kind != StoreFileKind::kStore) {  // fresh, or a bad file was just moved aside
        const std::string create = fmt::format(
            store_schema::kCreateFormat, store_schema::kApplicationId, store_schema::kVersion);
        if (sqlite::Exec(db, create.c_str()) != SQLITE_OK) {
            return Failed(fmt::format("cannot create the progress store {}: {}", file.string(),
                                      sqlite3_errmsg(db)));
        }
    }

    StoreValues values;
    sqlite::Statement upsert = sqlite::Prepare(db, store_schema::kUpsert);
    if (!upsert || !LoadValues(db, values)) {
        return Failed(fmt::format("cannot read the progress store {}: {}", file.string(),
                                  sqlite3_errmsg(db)));
    }
    result.store = std::make_unique<SqliteStore>(
        file, std::move(attempt.lock), std::move(opened.db), std::move(upsert), std::move(values));
    return result;
}

}  // namespace engine
