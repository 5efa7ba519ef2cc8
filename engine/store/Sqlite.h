// engine/store/Sqlite.h: owning handles and small helpers over the SQLite C API, used by the
// progress store only.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine::sqlite {

/// Closes a connection (and whatever statements it still has).
struct CloseDatabase {
    void operator()(sqlite3* db) const noexcept { sqlite3_close_v2(db); }
};
/// Finalises a prepared statement.
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const noexcept { sqlite3_finalize(statement); }
};
/// An open connection.
using Database = std::unique_ptr<sqlite3, CloseDatabase>;
/// A prepared statement; destroy it before its connection.
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

/// A connection, or the SQLite result code and message of why it could not be opened.
struct Opened {
    Database db;
    int code = SQLITE_OK;
    std::string message;
};

/// Opens `file` with sqlite3_open_v2 `flags` (extended result codes on).
Opened Open(const std::filesystem::path& file, int flags);

/// Opens `file` for reading only. A file on a medium that takes no writes cannot start the
/// journal a reader needs; it is then opened as unchanging (no locks, no journal). Check the
/// first read: failures show there.
Opened OpenForReading(const std::filesystem::path& file);

/// Prepares one statement kept for repeated use; null on failure (see sqlite3_errmsg).
Statement Prepare(sqlite3* db, std::string_view sql);

/// Runs statements that return no rows; the SQLite result code.
int Exec(sqlite3* db, const char* sql);

/// The first column of the first row of `sql` as an integer; empty on error or no row.
std::optional<std::int64_t> QueryInt(sqlite3* db, std::string_view sql);

/// The first column of the first row of `sql` as text; empty on error or no row.
std::optional<std::string> QueryText(sqlite3* db, std::string_view sql);

/// The bytes of a text column (embedded NULs kept).
std::string_view ColumnText(sqlite3_stmt* statement, int column);

/// Binds `text` to parameter `index` without copying; keep it alive until the next reset.
int BindText(sqlite3_stmt* statement, int index, std::string_view text);

}  // namespace engine::sqlite
