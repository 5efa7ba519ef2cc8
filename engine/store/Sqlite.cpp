// engine/store/Sqlite.cpp: owning handles and small helpers over the SQLite C API.
#include "engine/store/Sqlite.h"

#include <string>

namespace engine::sqlite {

Opened Open(const std::filesystem::path& file, int flags) {
    Opened opened;
    sqlite3* raw = nullptr;
    opened.code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    opened.db.reset(raw);  // sqlite3_open_v2 hands back a handle even when it fails
    if (opened.code != SQLITE_OK) {
        opened.message = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened.code);
        opened.db.reset();
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);
    return opened;
}

Opened OpenForReading(const std::filesystem::path& file) {
    Opened opened = Open(file, SQLITE_OPEN_READONLY);
    if (!opened.db) return opened;
    Statement probe = Prepare(opened.db.get(), "SELECT count(*) FROM sqlite_schema");
    const int rc = probe ? sqlite3_step(probe.get()) : sqlite3_extended_errcode(opened.db.get());
    probe.reset();
    if ((rc & 0xff) != SQLITE_CANTOPEN) return opened;
    // The journal of a database in WAL mode could not be opened beside it: read it as it is.
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '%' || c == '?' || c == '#') {
            uri += c == '%' ? "%25" : c == '?' ? "%3f" : "%23";
        } else {
            uri += c;
        }
    }
    uri += "?immutable=1";
    return Open(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                       &raw, nullptr);
    return Statement(raw);
}

int Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

namespace {

// Steps `sql` once; the statement when it produced a row, else null.
Statement FirstRow(sqlite3* db, std::string_view sql) {
    Statement statement = Prepare(db, sql);
    if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) return nullptr;
    return statement;
}

}  // namespace

std::optional<std::int64_t> QueryInt(sqlite3* db, std::string_view sql) {
    const Statement row = FirstRow(db, sql);
    if (!row) return std::nullopt;
    return sqlite3_column_int64(row.get(), 0);
}

std::optional<std::string> QueryText(sqlite3* db, std::string_view sql) {
    const Statement row = FirstRow(db, sql);
    if (!row) return std::nullopt;
    return std::string(ColumnText(row.get(), 0));
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    const int size = sqlite3_column_bytes(statement, column);
    return {reinterpret_cast<const char*>(text), static_cast<std::size_t>(size)};
}

int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    // An empty view may carry a null pointer, which SQLite would store as NULL, not "".
    const char* bytes = text.data() ? text.data() : "";
    return sqlite3_bind_text64(statement, index, bytes, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

}  // namespace engine::sqlite
