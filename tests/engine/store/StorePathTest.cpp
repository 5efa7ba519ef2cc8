// tests/engine/store/StorePathTest.cpp: where the progress store goes by default.
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/store/Store.h"

namespace engine {
namespace {

using test::TempDir;

// Sets (or unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // The old value is copied into a string before the variable changes, because setenv may
        // invalidate the pointer getenv returned.
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // A copy would restore the variable a second time, possibly after a later change.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass string
    // literals.
    const char* name_;
    // Empty when the variable was not set, in which case the destructor unsets it again; a
    // variable set to "" is restored as "".
    std::optional<std::string> old_;
};

TEST(StorePathTest, PicksTheFirstSetLocationAndCreatesItsDirectory) {
    struct Case {
        const char* name;
        // nullopt leaves the variable unset, while "" sets it to an empty value.
        std::optional<std::string> game_store, xdg_data_home, home;  // relative to the scratch dir
        std::string expected;
    };
    const Case cases[] = {
        {"GAME_STORE wins", "custom/run1/save.db", "xdg", "home", "custom/run1/save.db"},
        {"then XDG_DATA_HOME", std::nullopt, "xdg", "home", "xdg/horror-shooter/progress.db"},
        {"empty GAME_STORE is unset", "", "xdg", "home", "xdg/horror-shooter/progress.db"},
        {"then HOME", std::nullopt, std::nullopt, "home",
         "home/.local/share/horror-shooter/progress.db"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new directory for each case keeps one case's created directories from satisfying the
        // next one's check.
        const TempDir dir;
        // "xdg" becomes the absolute path of that name in the scratch directory. Unset and empty
        // values pass unchanged; joining "" to the directory would give a non-empty path and
        // defeat the empty GAME_STORE case.
        const auto in_dir = [&](const std::optional<std::string>& relative) {
            return relative && !relative->empty() ? std::optional((dir / *relative).string())
                                                  : relative;
        };
        // All three variables are controlled in each case, so the environment of the machine
        // running the tests cannot decide the result.
        const ScopedEnv game_store("GAME_STORE", in_dir(c.game_store));
        const ScopedEnv xdg("XDG_DATA_HOME", in_dir(c.xdg_data_home));
        const ScopedEnv home("HOME", in_dir(c.home));
        const std::filesystem::path file = DefaultStorePath();
        EXPECT_EQ(file, dir / c.expected);
        EXPECT_TRUE(std::filesystem::is_directory(file.parent_path()));
        EXPECT_FALSE(std::filesystem::exists(file));  // only the directory is made
    }
}

TEST(StorePathTest, RelativeXdgDataHomeIsIgnored) {
    const TempDir dir;
    // GAME_STORE takes precedence over the other two, so a value inherited from outside would hide
    // what is tested here.
    const ScopedEnv game_store("GAME_STORE", std::nullopt);
    const ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
    const ScopedEnv home("HOME", dir.Path().string());
    EXPECT_EQ(DefaultStorePath(), dir / ".local/share/horror-shooter/progress.db");
}

}  // namespace
}  // namespace engine
