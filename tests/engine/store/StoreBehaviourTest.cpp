// tests/engine/store/StoreBehaviourTest.cpp: what every store does, run over the memory store
// and the SQLite store alike. The SQLite run also closes and reopens the file between writing
// and the second round of checks, so the same tests prove persistence.
#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using test::TempDir;

// The memory store: reopening keeps the same object, as a headless run would.
class MemoryKind {
public:
    Store& Get() { return *store_; }
    void Reopen() {}

private:
    std::unique_ptr<Store> store_ = std::make_unique<MemoryStore>();
};

// The SQLite store in a scratch directory: reopening closes the file and opens it again.
class SqliteKind {
public:
    SqliteKind() { Reopen(); }
    Store& Get() { return *store_; }
    void Reopen() {
        store_.reset();
        StoreOpenResult opened = OpenSqliteStore(dir_ / "progress.db");
        ASSERT_NE(opened.store, nullptr) << opened.error;
        EXPECT_EQ(opened.notice, "");
        store_ = std::move(opened.store);
    }

private:
    TempDir dir_;
    std::unique_ptr<Store> store_;
};

template <typename Kind>
class StoreBehaviourTest : public ::testing::Test {
protected:
    Store& S() { return kind_.Get(); }
    void Reopen() { ASSERT_NO_FATAL_FAILURE(kind_.Reopen()); }

private:
    Kind kind_;
};

using StoreKinds = ::testing::Types<MemoryKind, SqliteKind>;
TYPED_TEST_SUITE(StoreBehaviourTest, StoreKinds);

TYPED_TEST(StoreBehaviourTest, ValuesRoundTripAndListSortedByKey) {
    // Written out of order; Entries must come back in byte order of the keys.
    const std::vector<StoreEntry> written = {
        {"LevelUnlock", 3},
        {"Best", INT_MAX},
        {"Worst", INT_MIN},
        {"zero", 0},
        {"minus", -1},
        {"", 42},
        {"name", std::string("玩家一")},
        {"empty", std::string()},
        {"nul", std::string("a\0b", 3)},
        {"long", std::string(100000, 'x')},
        {"关卡", std::string("第二关")},
        {"a b", 7},
        {"Name", std::string("upper")},
    };
    for (const StoreEntry& entry : written) {
        if (const int* number = std::get_if<int>(&entry.value)) {
            this->S().SetInt(entry.key, *number);
        } else {
            this->S().SetString(entry.key, std::get<std::string>(entry.value));
        }
    }
    std::vector<StoreEntry> sorted = written;
    std::sort(sorted.begin(), sorted.end(),
              [](const StoreEntry& a, const StoreEntry& b) { return a.key < b.key; });

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as written" : "after reopening");
        for (const StoreEntry& entry : written) {
            SCOPED_TRACE(entry.key);
            EXPECT_TRUE(this->S().HasKey(entry.key));
            if (const int* number = std::get_if<int>(&entry.value)) {
                EXPECT_EQ(this->S().GetInt(entry.key), *number);
            } else {
                EXPECT_EQ(this->S().GetString(entry.key, "fallback"),
                          std::get<std::string>(entry.value));
            }
        }
        EXPECT_EQ(this->S().Entries(), sorted);
        EXPECT_EQ(this->S().LastError(), "");
        ASSERT_NO_FATAL_FAILURE(this->Reopen());
    }
}

TYPED_TEST(StoreBehaviourTest, AbsentAndWrongTypeReadAsAbsent) {
    this->S().SetInt("Kid", 1);
    this->S().SetString("Title", "医院");
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "as written" : "after reopening");
        EXPECT_EQ(this->S().GetInt("Missing"), 0);
        EXPECT_EQ(this->S().GetString("Missing", "默认"), "默认");
        EXPECT_FALSE(this->S().HasKey("Missing"));
        EXPECT_EQ(this->S().GetString("Kid", "fallback"), "fallback");
        EXPECT_EQ(this->S().GetInt("Title"), 0);
        EXPECT_TRUE(this->S().HasKey("Kid"));
        EXPECT_TRUE(this->S().HasKey("Title"));
        ASSERT_NO_FATAL_FAILURE(this->Reopen());
    }
}

TYPED_TEST(StoreBehaviourTest, KeysAreCaseSensitive) {
    this->S().SetInt("LevelUnlock", 3);
    this->S().SetInt("levelunlock", 7);
    ASSERT_NO_FATAL_FAILURE(this->Reopen());
    EXPECT_EQ(this->S().GetInt("LevelUnlock"), 3);
    EXPECT_EQ(this->S().GetInt("levelunlock"), 7);
    EXPECT_FALSE(this->S().HasKey("LEVELUNLOCK"));
    EXPECT_EQ(this->S().Entries().size(), 2u);
}

TYPED_TEST(StoreBehaviourTest, LatestWriteWinsAndReplacesTheOtherType) {
    for (int i = 1; i <= 50; ++i) this->S().SetInt("Score", i);
    this->S().SetInt("Mode", 2);
    this->S().SetString("Mode", "survival");  // the int gives way to the string
    this->S().SetString("Wave", "ten");
    this->S().SetInt("Wave", 10);  // and the other way round
    EXPECT_EQ(this->S().GetInt("Mode"), 0);
    ASSERT_NO_FATAL_FAILURE(this->Reopen());
    const std::vector<StoreEntry> expected = {
        {"Mode", std::string("survival")}, {"Score", 50}, {"Wave", 10}};
    EXPECT_EQ(this->S().Entries(), expected);
    EXPECT_EQ(this->S().GetInt("Mode"), 0);
    EXPECT_EQ(this->S().GetString("Wave", "none"), "none");
}

}  // namespace
}  // namespace engine
