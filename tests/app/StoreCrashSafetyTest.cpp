// tests/app/StoreCrashSafetyTest.cpp: the game killed (SIGKILL) at random moments of play that
// writes to the progress store: level wins, scene changes, rewards arriving from the host, writes
// of the script. The runner runs as a child process and lists each write the store saved in a
// side file (GAME_STORE_WRITE_TRACE) before it goes on; after each kill the store must open
// cleanly, pass its integrity check, hold every listed write, and the next start must not run
// the first launch's setup again.
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/store/Store.h"

namespace app::test {
namespace {

namespace fs = std::filesystem;

// Kills in one run of the test: fewer under the sanitizers, where the game runs many times slower.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kKills = 25;
#else
constexpr int kKills = 100;
#endif

// From the menu into the House, its video offer taken (the reward arrives as a host message),
// level 1 won, level 2 won, and host messages and script writes all along.
constexpr const char* kPlay = R"([
  {"t": 0.2, "set": {"key": "Memo", "int": 1}},
  {"t": 0.5, "click": "Canvas/MapScreen/MapList/Buttons/House"},
  {"t": 1.5, "click": "Canvas/MapScreen/PrioritizePanel/Yes"},
  {"t": 2.0, "set": {"key": "Memo", "int": 2}},
  {"t": 2.5, "click": "Canvas/Buttons/Level1"},
  {"t": 4.0, "click": "Player/HUD/VideoPanel/Watch"},
  {"t": 4.5, "host": {"object": "Weapons", "method": "ShowVideo_CallBack", "arg": "3"}},
  {"t": 5.0, "set": {"key": "Memo", "int": 3}},
  {"t": 6.0, "set": {"key": "GoldLevel", "int": 700}},
  {"t": 7.0, "click": "LevelScreens/Win/Next"},
  {"t": 9.5, "click": "Player/HUD/VideoPanel/Watch"},
  {"t": 9.8, "host": {"object": "Weapons", "method": "ShowVideo_CallBack", "arg": "4"}},
  {"t": 10.0, "set": {"key": "Memo", "int": 4}},
  {"t": 11.0, "set": {"key": "GoldLevel", "int": 900}},
  {"t": 12.0, "click": "LevelScreens/Win/Next"},
  {"t": 13.0, "set": {"key": "Memo", "int": 5}}
])";
constexpr double kPlaySeconds = 14.0;

using Value = std::variant<int, std::string>;

// One saved write of the side file.
struct Write {
    std::string key;
    Value value;
};

// The whole lines of the side file from line `from` on (a line the kill cut short is not one).
std::vector<Write> ReadTrace(const fs::path& file, std::size_t from = 0) {
    std::ifstream in(file, std::ios::binary);
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<Write> writes;
    std::size_t start = 0;
    for (std::size_t line = 0;; ++line) {
        const std::size_t end = all.find('\n', start);
        if (end == std::string::npos) break;
        if (line >= from) {
            std::istringstream fields(all.substr(start, end - start));
            std::string kind, key, value;
            fields >> kind >> key >> value;
            if (kind == "I") {
                writes.push_back({key, std::stoi(value)});
            } else {
                std::string text;
                for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
                    text += static_cast<char>(std::stoi(value.substr(i, 2), nullptr, 16));
                }
                writes.push_back({key, text});
            }
        }
        start = end + 1;
    }
    return writes;
}

std::size_t LineCount(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::size_t lines = 0;
    for (char c = 0; in.get(c);) lines += c == '\n' ? 1 : 0;
    return lines;
}

std::string Describe(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return "\"" + std::get<std::string>(value) + "\"";
}

class StoreCrashSafety : public ::testing::Test {
protected:
    StoreCrashSafety() {
        fs::create_directories(dir_);
        std::ofstream(script_, std::ios::binary) << kPlay;
    }
    ~StoreCrashSafety() override { fs::remove_all(dir_); }

    // Starts the runner on the store with the play script; its output goes nowhere.
    pid_t Start() const {
        const pid_t child = ::fork();
        if (child != 0) return child;
        ::setenv("GAME_STORE_WRITE_TRACE", trace_.c_str(), 1);
        const std::string seconds = fmt::format("{}", kPlaySeconds);
        const char* args[] = {GAME_RUN_BINARY, "--scene", "Menu", "--store", store_.c_str(),
                              "--script", script_.c_str(), "--seconds", seconds.c_str(),
                              "--quiet", nullptr};
        if (std::freopen("/dev/null", "w", stdout) == nullptr) _exit(120);
        if (std::freopen("/dev/null", "w", stderr) == nullptr) _exit(121);
        ::execv(GAME_RUN_BINARY, const_cast<char* const*>(args));
        _exit(122);
    }

    // Every key's value as the side file says the store saved it.
    void Learn(const std::vector<Write>& writes) {
        for (const Write& write : writes) known_[write.key] = write.value;
    }

    // Opens the store as the game does and checks it against the saved writes; at most one key
    // may hold a newer value (the write the kill caught between saving and listing it).
    void CheckStore(int round) {
        SCOPED_TRACE(fmt::format("after kill {}", round));
        const engine::StoreOpenResult opened = engine::OpenSqliteStore(store_);
        ASSERT_NE(opened.store, nullptr) << opened.error;
        EXPECT_EQ(opened.notice, "");
        int newer = 0;
        for (const auto& [key, value] : known_) {
            Value stored;
            if (!opened.store->HasKey(key)) {
                ADD_FAILURE() << key << " is gone; it was saved as " << Describe(value);
                continue;
            }
            if (std::holds_alternative<int>(value)) {
                stored = opened.store->GetInt(key);
            } else {
                stored = opened.store->GetString(key, "");
            }
            if (stored != value) {
                ++newer;
                known_[key] = stored;
            }
        }
        EXPECT_LE(newer, 1) << "keys differ from their last saved write";
    }

    // SQLite's full integrity check of the file.
    std::string Integrity() const {
        sqlite3* db = nullptr;
        std::string verdict = "cannot open";
        if (sqlite3_open_v2(store_.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
            if (statement != nullptr && sqlite3_step(statement) == SQLITE_ROW) {
                verdict = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            }
            sqlite3_finalize(statement);
        }
        sqlite3_close_v2(db);
        return verdict;
    }

    fs::path dir_ = fs::temp_directory_path() / ("store-crash-" + std::to_string(std::random_device()()));
    fs::path store_ = dir_ / "progress.db";
    fs::path trace_ = dir_ / "writes.txt";
    fs::path script_ = dir_ / "play.json";
    std::map<std::string, Value> known_;
};

TEST_F(StoreCrashSafety, KillsAtRandomMomentsLoseNoSavedWriteAndNeverResetTheProgress) {
    // A first whole run: the number of writes a run makes, so that kills spread over all of them.
    {
        const pid_t child = Start();
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the play run failed";
    }
    const std::vector<Write> whole = ReadTrace(trace_);
    Learn(whole);
    ASSERT_GT(whole.size(), 10u);
    ASSERT_EQ(known_.count("FirstRun"), 1u) << "the first launch's setup did not run";
    fs::remove(store_);
    fs::remove(trace_);
    known_.clear();

    std::mt19937 random(20261225);
    std::uniform_int_distribution<std::size_t> writes(0, whole.size());
    std::uniform_int_distribution<int> extra(0, 3000);  // microseconds after that write
    std::size_t seen = 0;
    int killed = 0;
    for (int round = 1; round <= kKills; ++round) {
        const std::size_t target = seen + writes(random);
        const int after = extra(random);
        const pid_t child = Start();
        ASSERT_GT(child, 0);
        int status = 0;
        bool ended = false;
        while (!ended && LineCount(trace_) < target) {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            ended = ::waitpid(child, &status, WNOHANG) == child;
        }
        if (!ended) {
            std::this_thread::sleep_for(std::chrono::microseconds(after));
            ::kill(child, SIGKILL);
            ASSERT_EQ(::waitpid(child, &status, 0), child);
        }
        killed += WIFSIGNALED(status) ? 1 : 0;
        ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 0))
            << "the play run failed in round " << round;
        const std::vector<Write> fresh = ReadTrace(trace_, seen);
        seen += fresh.size();
        Learn(fresh);
        CheckStore(round);
        EXPECT_EQ(Integrity(), "ok") << "after kill " << round;
        if (HasFatalFailure()) return;
    }
    EXPECT_GE(killed, kKills * 9 / 10) << "most runs must be killed, not end by themselves";
    // The first launch's setup runs once, at the very first start, never after a kill.
    std::size_t firstRuns = 0;
    for (const Write& write : ReadTrace(trace_)) firstRuns += write.key == "FirstRun" ? 1 : 0;
    EXPECT_LE(firstRuns, 1u);
    EXPECT_EQ(std::get<int>(known_.at("FirstRun")), 1);
}

}  // namespace
}  // namespace app::test
