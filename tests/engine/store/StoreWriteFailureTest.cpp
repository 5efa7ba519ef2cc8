// tests/engine/store/StoreWriteFailureTest.cpp: the SQLite store on a disk that refuses writes
// (full, failing, read-only): one clear line for the player, the game going on with the values in
// memory, and the refused progress saved once the disk takes writes again.
#include <algorithm>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "FaultyVfs.h"
#include "TempDir.h"
#include "engine/core/Log.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using test::DiskFault;
using test::FaultyVfs;
using test::TempDir;

class StoreWriteFailureTest : public ::testing::Test {
protected:
    StoreWriteFailureTest() { Log::Clear(); }
    ~StoreWriteFailureTest() override {
        FaultyVfs::Set(DiskFault::kNone);
        Log::Clear();
    }

    // The log lines that name the store file.
    static std::vector<LogLine> StoreLines(const std::filesystem::path& file) {
        std::vector<LogLine> lines;
        for (const LogLine& line : Log::Lines()) {
            if (line.text.find(file.string()) != std::string::npos) lines.push_back(line);
        }
        return lines;
    }

    // A store with the first level's progress in it, closed again.
    std::filesystem::path Seeded() {
        const StoreOpenResult opened = OpenSqliteStore(file_);
        EXPECT_NE(opened.store, nullptr) << opened.error;
        if (opened.store) {
            opened.store->SetInt("LevelUnlock", 2);
            opened.store->SetString("Name", "first");
        }
        return file_;
    }

    FaultyVfs vfs_;
    TempDir dir_;
    std::filesystem::path file_ = dir_ / "progress.db";
};

TEST_F(StoreWriteFailureTest, RefusedWritesAreToldOnceAndSavedWhenTheDiskTakesWritesAgain) {
    for (const DiskFault fault : {DiskFault::kFull, DiskFault::kIoError, DiskFault::kReadOnly}) {
        SCOPED_TRACE(fmt::format("fault {}", static_cast<int>(fault)));
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        Log::Clear();
        const std::filesystem::path file = Seeded();
        {
            StoreOpenResult opened = OpenSqliteStore(file);
            ASSERT_NE(opened.store, nullptr) << opened.error;
            Store& store = *opened.store;
            FaultyVfs::Set(fault);
            store.SetInt("Gold", 500);
            store.SetString("Name", "second");
            store.SetInt("Gold", 650);  // the same key again, still unsaved
            EXPECT_NE(store.LastError(), "");
            EXPECT_EQ(store.GetInt("Gold"), 650);  // the game goes on with what it has
            EXPECT_EQ(store.GetString("Name", ""), "second");
            ASSERT_EQ(StoreLines(file).size(), 1u);
            EXPECT_EQ(StoreLines(file)[0].level, LogLevel::Warning);

            FaultyVfs::Set(DiskFault::kNone);
            store.SetInt("LevelUnlock", 3);
            EXPECT_EQ(store.LastError(), "");
            ASSERT_EQ(StoreLines(file).size(), 2u);
            EXPECT_EQ(StoreLines(file)[1].level, LogLevel::Info);
        }
        EXPECT_EQ(StoreLines(file).size(), 2u);  // nothing was left to say at closing

        const StoreOpenResult reopened = OpenSqliteStore(file);
        ASSERT_NE(reopened.store, nullptr) << reopened.error;
        EXPECT_EQ(reopened.notice, "");
        EXPECT_EQ(reopened.store->GetInt("Gold"), 650);
        EXPECT_EQ(reopened.store->GetString("Name", ""), "second");
        EXPECT_EQ(reopened.store->GetInt("LevelUnlock"), 3);
    }
}

TEST_F(StoreWriteFailureTest, ProgressStillRefusedAtClosingIsToldLost) {
    const std::filesystem::path file = Seeded();
    {
        StoreOpenResult opened = OpenSqliteStore(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        FaultyVfs::Set(DiskFault::kFull);
        opened.store->SetInt("Gold", 500);
        opened.store->SetInt("LevelUnlock", 4);
    }
    const std::vector<LogLine> lines = StoreLines(file);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].text.find("2 changes"), std::string::npos) << lines[1].text;
    EXPECT_NE(lines[1].text.find("lost"), std::string::npos) << lines[1].text;

    FaultyVfs::Set(DiskFault::kNone);
    const StoreOpenResult reopened = OpenSqliteStore(file);
    ASSERT_NE(reopened.store, nullptr) << reopened.error;
    EXPECT_EQ(reopened.notice, "");
    EXPECT_EQ(reopened.store->GetInt("LevelUnlock"), 2);  // the file is as it was before
    EXPECT_FALSE(reopened.store->HasKey("Gold"));
}

TEST_F(StoreWriteFailureTest, UnwritableStorePlaysOnWhatItHasAndSaysSoAtOpening) {
    struct Case {
        const char* name;
        bool lockBlocked;  // the lock file cannot be made beside the store either
        bool existing;     // the store file is there
    };
    for (const Case& c : {Case{"read-only file", false, true}, Case{"read-only folder", true, true},
                          Case{"read-only folder without a store", true, false}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir_.Path());
        std::filesystem::create_directories(dir_.Path());
        Log::Clear();
        if (c.existing) Seeded();
        // A directory where the lock file goes: opening it for writing fails even for root.
        if (c.lockBlocked) {
            std::filesystem::remove(dir_ / "progress.db.lock");
            std::filesystem::create_directories(dir_ / "progress.db.lock");
        }
        FaultyVfs::Set(DiskFault::kReadOnly);
        {
            StoreOpenResult opened = OpenSqliteStore(file_);
            ASSERT_NE(opened.store, nullptr) << opened.error;
            EXPECT_NE(opened.notice.find("cannot be written"), std::string::npos) << opened.notice;
            EXPECT_NE(opened.store->LastError(), "");
            Store& store = *opened.store;
            EXPECT_EQ(store.GetInt("LevelUnlock"), c.existing ? 2 : 0);
            store.SetInt("LevelUnlock", 5);
            store.SetString("Name", "run");
            EXPECT_EQ(store.GetInt("LevelUnlock"), 5);
            EXPECT_EQ(store.GetString("Name", ""), "run");
        }
        EXPECT_EQ(StoreLines(file_).size(), 0u);  // told once, by the notice at opening

        FaultyVfs::Set(DiskFault::kNone);
        if (c.lockBlocked) std::filesystem::remove(dir_ / "progress.db.lock");
        const StoreOpenResult reopened = OpenSqliteStore(file_);
        ASSERT_NE(reopened.store, nullptr) << reopened.error;
        EXPECT_EQ(reopened.notice, "");
        EXPECT_EQ(reopened.store->GetInt("LevelUnlock"), c.existing ? 2 : 0);
        EXPECT_EQ(reopened.store->GetString("Name", ""), c.existing ? "first" : "");
    }
}

}  // namespace
}  // namespace engine
