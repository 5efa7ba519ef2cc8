// engine/store/StoreCheck.cpp: examining a progress store file before it is opened for writing.
#include "engine/store/StoreCheck.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "engine/store/MoveAside.h"
#include "engine/store/Sqlite.h"
#include "engine/store/StoreSchema.h"

namespace engine {

namespace {

StoreFileCheck Bad(std::string reason) {
    return {StoreFileKind::kBad, std::move(reason)};
}

// Checks the 100-byte database header by hand. SQLite itself takes a file shorter than one page
// for an empty database and would write over it, so a cut-off file must be caught here.
// Returns kStore when the header looks like an SQLite database (the rest is checked by SQLite).
StoreFileCheck CheckHeader(const std::filesystem::path& file, std::uintmax_t size) {
    constexpr std::string_view kMagic{"SQLite format 3\0", 16};
    std::array<unsigned char, 100> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in) return {StoreFileKind::kUnknown, "it cannot be read"};
    in.read(reinterpret_cast<char*>(header.data()), static_cast<std::streamsize>(header.size()));
    if (static_cast<std::size_t>(in.gcount()) < header.size()) {
        return Bad(fmt::format("it is cut off at {} bytes", size));
    }
    if (std::string_view(reinterpret_cast<const char*>(header.data()), kMagic.size()) != kMagic) {
        return Bad("it is not a database");
    }
    const unsigned stored = header[16] * 256u + header[17];  // 1 stands for 65536
    const std::uintmax_t page = stored == 1 ? 65536u : stored;
    if (page < 512 || page > 65536 || (page & (page - 1)) != 0) {
        return Bad("its header is damaged");
    }
    if (size % page != 0) return Bad(fmt::format("it is cut off at {} bytes", size));
    return {StoreFileKind::kStore, {}};
}

// Sorts an SQLite failure while reading the file: damage of the file itself makes it bad;
// anything else (I/O, permissions, memory) says nothing about its contents.
StoreFileCheck FromFailure(sqlite3* db) {
    const int code = sqlite3_extended_errcode(db);
    const std::string message = sqlite3_errmsg(db);
    switch (code & 0xff) {
        case SQLITE_NOTADB:
            return Bad(fmt::format("it is not a database: {}", message));
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
            return Bad(fmt::format("it is damaged: {}", message));
        case SQLITE_READONLY:  // a half-written journal of another program that needs rolling back
            return Bad(fmt::format("it has an unfinished journal: {}", message));
        default:
            return {StoreFileKind::kUnknown, message};
    }
}

}  // namespace

StoreFileCheck CheckStoreFile(const std::filesystem::path& file) {
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file, ec);
    if (status.type() == std::filesystem::file_type::not_found) {
        // A journal without its database would be replayed into the new file: keep it aside.
        for (std::string_view sidecar : {"-wal", "-journal"}) {
            if (std::filesystem::exists(WithSuffix(file, sidecar), ec)) {
                return Bad(fmt::format("its journal {} was left without the file",
                                       WithSuffix(file, sidecar).string()));
            }
        }
        return {StoreFileKind::kFresh, {}};
    }
    if (ec) return {StoreFileKind::kUnknown, ec.message()};
    if (status.type() != std::filesystem::file_type::regular) return Bad("it is not a file");
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) return {StoreFileKind::kUnknown, ec.message()};
    if (size > 0) {
        StoreFileCheck header = CheckHeader(file, size);
        if (header.kind != StoreFileKind::kStore) return header;
    }

    const sqlite::Opened opened = sqlite::OpenForReading(file);
    if (!opened.db) return {StoreFileKind::kUnknown, opened.message};
    sqlite3* db = opened.db.get();
    // Closing the last connection would otherwise fold a foreign WAL into the foreign file.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    {
        const sqlite::Statement check = sqlite::Prepare(db, "PRAGMA quick_check");
        if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return FromFailure(db);
        const std::string_view verdict = sqlite::ColumnText(check.get(), 0);
        if (verdict != "ok") {
            // The report spans lines ("*** in database main ***", "Page 2: ..."): one line,
            // kept short for the player's notice.
            std::string detail(verdict.substr(0, 100));
            std::replace(detail.begin(), detail.end(), '\n', ' ');
            return Bad(fmt::format("it failed its integrity check: {}", detail));
        }
    }

    const auto pages = sqlite::QueryInt(db, "PRAGMA page_count");
    const auto application = sqlite::QueryInt(db, "PRAGMA application_id");
    const auto version = sqlite::QueryInt(db, "PRAGMA user_version");
    const auto objects = sqlite::QueryInt(db, "SELECT count(*) FROM sqlite_schema");
    if (!pages || !application || !version || !objects) return FromFailure(db);
    if (*pages == 0 || (*application == 0 && *version == 0 && *objects == 0)) {
        return {StoreFileKind::kFresh, {}};  // an empty file, or a store killed while created
    }
    if (*application != store_schema::kApplicationId) {
        return Bad("it is not a progress store of this game");
    }
    if (*version != store_schema::kVersion) {
        return Bad(
            fmt::format("its layout version {} is unknown to this version of the game", *version));
    }
    if (!sqlite::Prepare(db, store_schema::kSelectAll)) {
        return Bad(
            fmt::format("its table of values is missing or damaged ({})", sqlite3_errmsg(db)));
    }
    return {StoreFileKind::kStore, {}};
}

}  // namespace engine
