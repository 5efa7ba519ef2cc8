// engine/store/StoreSchema.h: the layout of the progress store file.
//
// One STRICT table of keys, each holding either an int or a string. The file is marked with the
// game's application id and a schema version, so that a valid SQLite file of another program
// (or of a later layout) is never taken for the progress store.
#pragma once

#include <cstdint>

namespace engine::store_schema {

/// PRAGMA application_id of a progress store ("HSPS" as big-endian bytes).
inline constexpr std::int64_t kApplicationId = 0x48535053;
/// PRAGMA user_version: the layout version this code reads and writes.
inline constexpr std::int64_t kVersion = 1;

/// Creates the layout in a fresh, empty database in one transaction (format it with
/// kApplicationId and kVersion).
inline constexpr const char* kCreateFormat =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE kv("
    "  key TEXT PRIMARY KEY NOT NULL,"
    "  ival INTEGER,"
    "  sval TEXT,"
    "  CHECK ((ival IS NULL) <> (sval IS NULL))"
    ") STRICT, WITHOUT ROWID;"
    "PRAGMA application_id = {};"
    "PRAGMA user_version = {};"
    "COMMIT;";

/// Every row of the store.
inline constexpr const char* kSelectAll = "SELECT key, ival, sval FROM kv";

/// Writes one key: ?1 key, ?2 int or NULL, ?3 string or NULL.
inline constexpr const char* kUpsert =
    "INSERT INTO kv(key, ival, sval) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET ival = excluded.ival, sval = excluded.sval";

}  // namespace engine::store_schema
