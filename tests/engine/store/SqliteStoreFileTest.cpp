// tests/engine/store/SqliteStoreFileTest.cpp: the SQLite store facing what it finds on disk:
// bad files of every kind (moved aside byte for byte, never written), empty files, and a file
// another running copy of the game holds.
#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <ostream>
#include <random>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using test::ReadBytes;
using test::Suffixed;
using test::TempDir;
using test::WriteBytes;

// Seeded noise, never a valid database.
std::string Noise(std::size_t size, std::uint32_t seed) {
    // The C++ standard fixes the mt19937 sequence, so one size and seed give the same bytes on
    // each call. BadFileTakesTheFirstFreeNumber relies on this: it calls Noise(3000, 5) once to
    // write the file and again to check the moved copy.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random() & 0xff);
    return bytes;
}

// Runs `sql` in a database of some other program at `file`. With `keep_wal` the file is in WAL
// mode and its WAL is left beside it, as a crashed program would leave it.
void MakeForeignDatabase(const std::filesystem::path& file, const char* sql, bool keep_wal) {
    sqlite3* db = nullptr;
    // Opens an existing file as well as creating a missing one, which lets a case alter a finished
    // store. A failed ASSERT leaves only this helper, so the test has to check for it around the
    // call.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    if (keep_wal) {
        // Closing the last connection normally checkpoints the WAL and deletes it. This must be
        // set before sqlite3_close, or no WAL would remain beside the file.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        EXPECT_EQ(sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr),
                  SQLITE_OK);
    }
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// A real progress store with `count` strings of 100 bytes, closed (its WAL folded in).
void MakeStore(const std::filesystem::path& file, int count) {
    // The store closes when `opened` goes out of scope, so callers can edit or cut the file as
    // plain bytes afterwards.
    StoreOpenResult opened = OpenSqliteStore(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    for (int i = 0; i < count; ++i) {
        // Entry 27, for example, is "key00027" holding 100 times 'b', since 27 % 26 is 1.
        opened.store->SetString(fmt::format("key{:05}", i), std::string(100, 'a' + i % 26));
    }
}

// `make` may write at `file` or only beside it, and as a plain function pointer it takes only
// lambdas without captures. `name` becomes part of the gtest name, so it must be unique and free
// of spaces and punctuation.
struct BadFile {
    const char* name;
    void (*make)(const std::filesystem::path& file);
};

const BadFile kBadFiles[] = {
    {"Garbage", [](const std::filesystem::path& file) { WriteBytes(file, Noise(8192, 7)); }},
    {"SingleByte", [](const std::filesystem::path& file) { WriteBytes(file, "x"); }},
    {"TruncatedHeader",
     [](const std::filesystem::path& file) {
         // The explicit length of 20 keeps the embedded NULs; without it the string would end
         // after the 15 characters of "SQLite format 3". A full SQLite header is 100 bytes.
         WriteBytes(file, std::string("SQLite format 3\0\x10\0\x02\x02", 20));
     }},
    {"ForeignDatabase",
     [](const std::filesystem::path& file) {
         MakeForeignDatabase(file,
                             "CREATE TABLE scores(name, points); INSERT INTO scores "
                             "VALUES('x', 1);",
                             false);
     }},
    {"ForeignDatabaseWithTheSameTable",
     [](const std::filesystem::path& file) {
         // LevelUnlock is 9 here, while the test expects no entries after opening and later reads
         // back 1, so a store that adopted this table would fail.
         MakeForeignDatabase(file,
                             "CREATE TABLE kv(key TEXT PRIMARY KEY, ival INTEGER, sval "
                             "TEXT); INSERT INTO kv VALUES('LevelUnlock', 9, NULL);",
                             false);
     }},
    {"ForeignDatabaseWithItsWal",
     [](const std::filesystem::path& file) {
         // randomblob gives different bytes on each run, so the expected contents can only come
         // from the snapshot the test takes after this returns.
         MakeForeignDatabase(file, "CREATE TABLE t(x); INSERT INTO t VALUES(randomblob(5000));",
                             true);
     }},
    {"StoreOfAnUnknownLayoutVersion",
     [](const std::filesystem::path& file) {
         // The order matters: a valid store is built first and then only its version number
         // changes, leaving that number as the one reason to reject the file.
         MakeStore(file, 3);
         MakeForeignDatabase(file, "PRAGMA user_version = 99;", false);
     }},
    {"StoreWithADamagedPage",
     [](const std::filesystem::path& file) {
         MakeStore(file, 200);
         std::string bytes = ReadBytes(file);
         // Bytes 4096 to 8191 are replaced, the second page at a page size of 4096, so the header
         // in page one stays valid. Requiring more than 8192 bytes ensures the replacement
         // overwrites a whole page and leaves the file length unchanged.
         ASSERT_GT(bytes.size(), 8192u);
         bytes.replace(4096, 4096, Noise(4096, 11));  // the table's root page
         WriteBytes(file, bytes);
     }},
    {"StoreCutMidPage",
     [](const std::filesystem::path& file) {
         MakeStore(file, 2000);
         // The extra 100 bytes keep the cut off a page boundary: 100 pages are 409600 bytes, and
         // the cut at 204900 leaves 50 pages and 100 bytes.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 + 100);
     }},
    {"StoreCutAtAPage",
     [](const std::filesystem::path& file) {
         MakeStore(file, 2000);
         // Integer division rounds half the size down to whole pages: 101 pages are 413696 bytes,
         // half is 206848, and the cut lands at 204800, exactly 50 pages.
         std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2 / 4096 * 4096);
     }},
    {"WalLeftWithoutItsFile",
     [](const std::filesystem::path& file) { WriteBytes(Suffixed(file, "-wal"), Noise(5000, 3)); }},
};

// Names the case in test output.
void PrintTo(const BadFile& bad, std::ostream* out) {
    *out << bad.name;
}

class BadStoreFileTest : public ::testing::TestWithParam<BadFile> {};

// The moved copies are compared last, after the fresh store has been written, closed and reopened,
// so a late write into them would show as well.
TEST_P(BadStoreFileTest, IsMovedAsideUntouchedAndAFreshStoreStarts) {
    const TempDir dir;
    const std::filesystem::path file = dir / "progress.db";
    // Without this wrapper a failed ASSERT inside `make` would end only the helper, and the test
    // would go on with a half-made file.
    ASSERT_NO_FATAL_FAILURE(GetParam().make(file));
    // Holds just the files the case really left; for WalLeftWithoutItsFile that is the "-wal"
    // entry alone.
    std::map<std::string, std::string> before;  // suffix -> bytes
    for (const char* suffix : {"", "-wal", "-journal"}) {
        if (std::filesystem::exists(Suffixed(file, suffix))) {
            before[suffix] = ReadBytes(Suffixed(file, suffix));
        }
    }
    // With nothing recorded, the comparison loop at the end would pass without checking anything.
    ASSERT_FALSE(before.empty());
    // The number comes before the companion suffix, so a moved WAL is looked for under
    // ".corrupt-1-wal".
    const std::filesystem::path moved = Suffixed(file, ".corrupt-1");
    {
        // This scope closes the store before the reopening below, which would otherwise find the
        // file in use.
        StoreOpenResult opened = OpenSqliteStore(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        EXPECT_EQ(opened.moved_aside, moved);
        EXPECT_NE(opened.notice.find(moved.string()), std::string::npos) << opened.notice;
        EXPECT_EQ(opened.error, "");
        EXPECT_TRUE(opened.store->Entries().empty());
        opened.store->SetInt("LevelUnlock", 1);
    }
    StoreOpenResult reopened = OpenSqliteStore(file);
    ASSERT_NE(reopened.store, nullptr) << reopened.error;
    EXPECT_EQ(reopened.notice, "");
    EXPECT_EQ(reopened.store->GetInt("LevelUnlock"), 1);
    for (const auto& [suffix, bytes] : before) {
        EXPECT_EQ(ReadBytes(Suffixed(moved, suffix)), bytes) << "moved copy of " << suffix;
    }
    // A second numbered copy would mean that the reopening had rejected the fresh store too.
    EXPECT_FALSE(std::filesystem::exists(Suffixed(file, ".corrupt-2")));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BadStoreFileTest, ::testing::ValuesIn(kBadFiles),
                         [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(SqliteStoreFileTest, BadFileTakesTheFirstFreeNumber) {
    const TempDir dir;
    const std::filesystem::path file = dir / "progress.db";
    WriteBytes(Suffixed(file, ".corrupt-1"), "an older bad copy");
    // Number 2 is taken by a WAL alone. A database moved to ".corrupt-2" would sit beside a WAL
    // that is not its own, and SQLite would pair the two by name, so the expected number is 3.
    WriteBytes(Suffixed(file, ".corrupt-2-wal"), "the WAL of another");
    WriteBytes(file, Noise(3000, 5));
    const StoreOpenResult opened = OpenSqliteStore(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    EXPECT_EQ(opened.moved_aside, Suffixed(file, ".corrupt-3"));
    EXPECT_EQ(ReadBytes(Suffixed(file, ".corrupt-3")), Noise(3000, 5));
    EXPECT_EQ(ReadBytes(Suffixed(file, ".corrupt-1")), "an older bad copy");
    EXPECT_EQ(ReadBytes(Suffixed(file, ".corrupt-2-wal")), "the WAL of another");
    EXPECT_FALSE(std::filesystem::exists(Suffixed(file, ".corrupt-2")));
}

TEST(SqliteStoreFileTest, EmptyFileIsAFreshStore) {
    const TempDir dir;
    const std::filesystem::path file = dir / "progress.db";
    // SQLite treats a zero-length file as an empty database, so this counts as a new store and not
    // as damage: no notice is expected.
    WriteBytes(file, "");
    {
        const StoreOpenResult opened = OpenSqliteStore(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        EXPECT_EQ(opened.notice, "");
        opened.store->SetString("Title", "第一关");
    }
    const StoreOpenResult reopened = OpenSqliteStore(file);
    ASSERT_NE(reopened.store, nullptr) << reopened.error;
    EXPECT_EQ(reopened.notice, "");
    EXPECT_EQ(reopened.store->GetString("Title", ""), "第一关");
}

TEST(SqliteStoreFileTest, MissingDirectoryIsCreated) {
    const TempDir dir;
    // Two directory levels are missing, and SQLite does not create directories itself, so opening
    // the store has to.
    const std::filesystem::path file = dir / "a" / "b" / "progress.db";
    const StoreOpenResult opened = OpenSqliteStore(file);
    ASSERT_NE(opened.store, nullptr) << opened.error;
    opened.store->SetInt("Kid", 1);
    EXPECT_EQ(opened.store->LastError(), "");
}

TEST(SqliteStoreFileTest, FileInUseByAnotherCopyIsAnErrorUntilItCloses) {
    const TempDir dir;
    const std::filesystem::path file = dir / "progress.db";
    StoreOpenResult first = OpenSqliteStore(file);
    ASSERT_NE(first.store, nullptr) << first.error;
    first.store->SetInt("LevelUnlock", 4);

    // `first` must still be alive here. Both opens happen in one process, so the refusal has to
    // work there too and not just between processes.
    const StoreOpenResult second = OpenSqliteStore(file);
    EXPECT_EQ(second.store, nullptr);
    EXPECT_NE(second.error.find("in use by another running copy of the game"), std::string::npos)
        << second.error;
    EXPECT_NE(second.error.find(file.string()), std::string::npos) << second.error;
    // A notice would suggest the file was treated as bad and moved away from under the first copy.
    EXPECT_EQ(second.notice, "");

    first.store->SetInt("LevelUnlock", 5);  // the first copy is unharmed
    EXPECT_EQ(first.store->LastError(), "");
    // Destroying the store releases the file; the third open depends on it.
    first.store.reset();

    const StoreOpenResult third = OpenSqliteStore(file);
    ASSERT_NE(third.store, nullptr) << third.error;
    EXPECT_EQ(third.notice, "");
    // Reading 5 and not 4 shows that the write made after the refused open was kept.
    EXPECT_EQ(third.store->GetInt("LevelUnlock"), 5);
}

}  // namespace
}  // namespace engine
