// tests/engine/store/SqliteStoreCrashTest.cpp: the SQLite store when the game dies mid-write
// (SIGKILL) and when the disk refuses a write. Each case runs the store in a forked child that
// touches nothing but the store and leaves with _exit.
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using test::TempDir;

// The child: writes "Note" = "n" then "Count" = n for n = start+1, start+2, ... and reports each
// n on `report` once both writes returned. Never returns.
[[noreturn]] void WriteForever(const std::filesystem::path& file, int report) {
    StoreOpenResult opened = OpenSqliteStore(file);
    if (!opened.store || !opened.notice.empty()) _exit(3);
    Store& store = *opened.store;
    const int start = store.GetInt("Count");
    for (int n = start + 1; n <= start + 1000000; ++n) {  // bounded, should the parent vanish
        store.SetString("Note", std::to_string(n));
        store.SetInt("Count", n);
        if (!store.LastError().empty()) _exit(4);
        if (::write(report, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) _exit(5);
    }
    _exit(6);
}

TEST(SqliteStoreCrashTest, KilledWriterLosesNoWriteThatReturned) {
    const TempDir dir;
    const std::filesystem::path file = dir / "progress.db";
    // Kill after a first write, a few hundred and a few thousand: the store is reopened each
    // round, so the later rounds also start from a file a killed process left.
    for (const int writes : {1, 300, 3000}) {
        SCOPED_TRACE(fmt::format("killed after {} writes", writes));
        std::array<int, 2> pipe_fds{};
        ASSERT_EQ(::pipe(pipe_fds.data()), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe_fds[0]);
            WriteForever(file, pipe_fds[1]);
        }
        ::close(pipe_fds[1]);
        int last = 0;
        int seen = 0;
        int n = 0;
        while (seen < writes && ::read(pipe_fds[0], &n, sizeof n) == sizeof n) {
            last = n;
            ++seen;
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        while (::read(pipe_fds[0], &n, sizeof n) == sizeof n) last = n;  // reports in flight
        ::close(pipe_fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself, code " << WEXITSTATUS(status);
        ASSERT_EQ(seen, writes);

        const StoreOpenResult reopened = OpenSqliteStore(file);
        ASSERT_NE(reopened.store, nullptr) << reopened.error;
        EXPECT_EQ(reopened.notice, "");
        const int count = reopened.store->GetInt("Count");
        EXPECT_GE(count, last);
        EXPECT_LE(count, last + 1);  // at most the one write the kill cut short of its report
        EXPECT_GE(std::stoi(reopened.store->GetString("Note", "0")), count);
    }
}

TEST(SqliteStoreCrashTest, RefusedWriteStaysReadableAndIsReported) {
    const TempDir dir;
    const std::filesystem::path file = dir / "progress.db";
    {
        const StoreOpenResult opened = OpenSqliteStore(file);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        opened.store->SetInt("LevelUnlock", 2);
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // A file size limit makes the disk look full to this process alone.
        StoreOpenResult opened = OpenSqliteStore(file);
        if (!opened.store) _exit(3);
        Store& store = *opened.store;
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(4);
        const std::string big(64 * 1024, 'x');
        for (int i = 0; i < 64; ++i) {
            const std::string key = fmt::format("Big{}", i);
            store.SetString(key, big);
            if (store.LastError().empty()) continue;
            if (store.LastError().find(key) == std::string::npos) _exit(5);
            if (store.GetString(key, "") != big || !store.HasKey(key)) _exit(6);
            store.SetInt("Memo", 7);  // later writes still read back at once
            _exit(store.GetInt("Memo") == 7 && store.GetInt("LevelUnlock") == 2 ? 0 : 7);
        }
        _exit(8);  // the limit never bit
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);

    const StoreOpenResult reopened = OpenSqliteStore(file);
    ASSERT_NE(reopened.store, nullptr) << reopened.error;
    EXPECT_EQ(reopened.notice, "");
    EXPECT_EQ(reopened.store->GetInt("LevelUnlock"), 2);
    EXPECT_EQ(reopened.store->LastError(), "");
}

}  // namespace
}  // namespace engine
