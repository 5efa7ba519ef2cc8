// engine/store/SqliteStore.cpp: the progress store kept in an SQLite file.
//
// Durability: the file is in WAL mode with synchronous=NORMAL. Every write is its own
// transaction, and its commit is in the WAL (in the operating system's hands) before the call
// returns, so a crashed or killed game loses no write that returned. A power loss may drop the
// last writes before the next checkpoint; that is accepted for a phone game's progress, in
// exchange for no fsync per write. Writes the disk refused wait in memory and go with the next
// write, all in one transaction.
#include <climits>
#include <cstdint>
#include <functional>
#include <set>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/FileLock.h"
#include "engine/store/MoveAside.h"
#include "engine/store/Sqlite.h"
#include "engine/store/Store.h"
#include "engine/store/StoreCheck.h"
#include "engine/store/StoreSchema.h"
#include "engine/store/WriteTrace.h"

namespace engine {

namespace {

// Busy wait for a write when an outside tool (say, a database browser) holds the file: ms.
constexpr int kBusyTimeoutMs = 250;

class SqliteStore final : public Store {
public:
    // A store that saves to `db`; with a null `db` it keeps every write in memory only (a store
    // the game cannot write, `error` says why).
    SqliteStore(std::filesystem::path file, FileLock lock, sqlite::Database db,
                sqlite::Statement upsert, StoreValues values, std::string error = {})
        : file_(std::move(file)),
          lock_(std::move(lock)),
          db_(std::move(db)),
          upsert_(std::move(upsert)),
          values_(std::move(values)),
          error_(std::move(error)),
          failing_(!error_.empty()) {}

    ~SqliteStore() override {
        if (!db_ || pending_.empty() || SavePending()) return;
        Log::Warningf("{} changes of progress could not be saved to {} ({}) and are lost",
                      pending_.size(), file_.string(), error_);
    }

    int GetInt(std::string_view key) const override { return values_.GetInt(key); }

    void SetInt(std::string_view key, int value) override {
        values_.SetInt(key, value);
        Save(key);
    }

    std::string GetString(std::string_view key, std::string_view fallback) const override {
        return values_.GetString(key, fallback);
    }

    void SetString(std::string_view key, std::string_view value) override {
        values_.SetString(key, value);
        Save(key);
    }

    bool HasKey(std::string_view key) const override { return values_.Find(key) != nullptr; }

    std::vector<StoreEntry> Entries() const override { return values_.Entries(); }

    const std::string& LastError() const override { return error_; }

private:
    // Saves `key` with every write still unsaved. The first failure is one warning in the log
    // (the game goes on with the values in memory); the writes are tried again with each later
    // one, and the first success after failures is one line saying they are saved.
    void Save(std::string_view key) {
        if (!db_) return;  // the player was told at opening that this run is not kept
        if (pending_.find(key) == pending_.end()) pending_.emplace(key);
        if (SavePending()) {
            if (failing_) Log::Infof("the progress is saved to {} again", file_.string());
            failing_ = false;
            error_.clear();
            return;
        }
        if (!failing_) {
            Log::Warningf("{}; the game goes on and saves it as soon as it can", error_);
        }
        failing_ = true;
    }

    // Writes every unsaved key in one transaction (a lone key in its own autocommit); true when
    // all are saved. On failure nothing of it is kept and error_ says why.
    bool SavePending() {
        sqlite3* db = db_.get();
        const bool batch = pending_.size() > 1;
        if (batch && sqlite::Exec(db, "BEGIN IMMEDIATE") != SQLITE_OK) return Failure(*pending_.begin());
        for (const std::string& key : pending_) {
            if (!Upsert(key)) {
                const bool failed = Failure(key);
                if (!sqlite3_get_autocommit(db)) sqlite::Exec(db, "ROLLBACK");
                return failed;
            }
        }
        if (batch && sqlite::Exec(db, "COMMIT") != SQLITE_OK) {
            const bool failed = Failure(*pending_.begin());
            if (!sqlite3_get_autocommit(db)) sqlite::Exec(db, "ROLLBACK");
            return failed;
        }
        for (const std::string& key : pending_) {
            if (const StoreValue* value = values_.Find(key)) trace_.Saved(key, *value);
        }
        pending_.clear();
        return true;
    }

    // Runs the upsert of one key's value in memory; true when it is done.
    bool Upsert(const std::string& key) {
        const StoreValue* value = values_.Find(key);
        if (value == nullptr) return true;
        sqlite3_stmt* statement = upsert_.get();
        sqlite::BindText(statement, 1, key);
        if (const int* number = std::get_if<int>(value)) {
            sqlite3_bind_int64(statement, 2, *number);
            sqlite3_bind_null(statement, 3);
        } else {
            sqlite3_bind_null(statement, 2);
            sqlite::BindText(statement, 3, std::get<std::string>(*value));
        }
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);  // the bound views belong to the table
        return rc == SQLITE_DONE;
    }

    // Keeps why `key` could not be saved; always false.
    bool Failure(std::string_view key) {
        error_ = fmt::format("could not save \"{}\" to {}: {}", key, file_.string(),
                             sqlite3_errmsg(db_.get()));
        return false;
    }

    std::filesystem::path file_;
    FileLock lock_;  // declared before the connection: released only after it closes
    sqlite::Database db_;
    sqlite::Statement upsert_;  // declared after the connection: finalised before it closes
    StoreValues values_;
    std::string error_;
    bool failing_ = false;  // writes are unsaved and the player has been told
    std::set<std::string, std::less<>> pending_;  // keys whose values in memory are not saved
    WriteTrace trace_;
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

// The store when `file` cannot be written (`reason`): the values it holds (none when `kind` is
// not a store), every write kept in memory only, and a notice for the player saying so.
StoreOpenResult OpenUnwritable(const std::filesystem::path& file, StoreFileKind kind,
                               const std::string& reason, StoreOpenResult result) {
    StoreValues values;
    if (kind == StoreFileKind::kStore) {
        const sqlite::Opened opened = sqlite::OpenForReading(file);
        sqlite3* db = opened.db.get();
        // Read as the check before did: a reader makes no journal of its own.
        if (!db || !LoadValues(db, values)) {
            return Failed(fmt::format("cannot read the progress store {}: {}", file.string(),
                                      db ? sqlite3_errmsg(db) : opened.message));
        }
    }
    const std::string error =
        fmt::format("the progress store {} cannot be written: {}", file.string(), reason);
    std::string notice = fmt::format(
        "The progress store {} cannot be written ({}). The game goes on with the progress it "
        "has, but what changes in this run will not be kept.",
        file.string(), reason);
    result.notice = result.notice.empty() ? std::move(notice) : result.notice + " " + notice;
    result.store = std::make_unique<SqliteStore>(file, FileLock(), sqlite::Database(),
                                                 sqlite::Statement(), std::move(values), error);
    return result;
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

    const StoreFileCheck check = CheckStoreFile(file);
    if (check.kind == StoreFileKind::kUnknown) {
        return Failed(
            fmt::format("cannot read the progress store {}: {}", file.string(), check.reason));
    }
    if (!attempt.lock.Held()) {
        // A folder that is not there (and cannot be made) is a wrong path, not a store.
        const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
        if (!std::filesystem::is_directory(folder, ec)) {
            return Failed(fmt::format("cannot open the progress store {}: {}", file.string(),
                                      attempt.error));
        }
        // A folder the game cannot write (a read-only medium): it plays on what the file holds.
        return OpenUnwritable(file, check.kind, attempt.error, {});
    }

    StoreOpenResult result;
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
    if (!opened.db) return OpenUnwritable(file, check.kind, opened.message, std::move(result));
    sqlite3* db = opened.db.get();
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // Exclusive locking: this process owns the file anyway (the lock file), and it spares
    // every write the shared-memory index and its file locks.
    const auto locking = sqlite::QueryText(db, "PRAGMA locking_mode = EXCLUSIVE");
    const auto journal = sqlite::QueryText(db, "PRAGMA journal_mode = WAL");
    if (!locking || *locking != "exclusive" || !journal || *journal != "wal" ||
        sqlite::Exec(db, "PRAGMA synchronous = NORMAL") != 0) {
        // A file or medium that takes no writes cannot start its journal.
        std::string reason = sqlite3_errmsg(db);
        opened.db.reset();
        return OpenUnwritable(file, check.kind, reason, std::move(result));
    }
    if (check.kind != StoreFileKind::kStore) {  // fresh, or a bad file was just moved aside
        const std::string create = fmt::format(
            store_schema::kCreateFormat, store_schema::kApplicationId, store_schema::kVersion);
        if (sqlite::Exec(db, create.c_str()) != SQLITE_OK) {
            std::string reason = sqlite3_errmsg(db);
            opened.db.reset();
            return OpenUnwritable(file, StoreFileKind::kFresh, reason, std::move(result));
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
