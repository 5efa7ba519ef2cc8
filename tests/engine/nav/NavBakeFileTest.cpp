// Bakes kept on disk: what a file holds, what makes one unusable, and the module reading and
// writing them across runs.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "../store/TempDir.h"
#include "NavFixture.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/NavBakeFile.h"
#include "engine/nav/NavHash.h"
#include "engine/nav/NavSources.h"

namespace engine::test {
namespace {

// Sets (or unsets) an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = ::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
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
    const char* name_;
    std::optional<std::string> old_;
};

// Every module these tests make keeps its bakes in a scratch folder, never in the user's cache.
class ScratchCacheHome : public ::testing::Environment {
public:
    void SetUp() override { env_.emplace("XDG_CACHE_HOME", home_.Path().string()); }
    void TearDown() override { env_.reset(); }

private:
    TempDir home_;
    std::optional<ScopedEnv> env_;
};
const auto* const scratchCacheHome = ::testing::AddGlobalTestEnvironment(new ScratchCacheHome);

// The walled room with an island that a seed prunes: a bake with every part filled in.
BakedNavMesh RoomBake(std::uint64_t* hash = nullptr) {
    World w;
    WalledRoom(w);
    LevelKit k{w};
    k.Floor(20, -3, 26, 3);
    k.Seed({0.0f, 0.0f, -5.0f});
    const NavGeometry geometry = CollectNavGeometry(w);
    if (hash != nullptr) *hash = geometry.Hash(NavSettings{});
    return BakeNavMesh(geometry, NavSettings{});
}

TEST(NavBakeFileTest, ABakeReadBackIsTheBakeMade) {
    TempDir dir;
    std::uint64_t hash = 0;
    const BakedNavMesh baked = RoomBake(&hash);
    ASSERT_FALSE(baked.tileData.empty());
    ASSERT_FALSE(baked.prunedPolygons.empty());
    EXPECT_EQ(WriteNavBakeFile(dir / "navmesh", hash, baked), std::nullopt);
    const NavBakeFileRead read = ReadNavBakeFile(dir / "navmesh", hash);
    ASSERT_TRUE(read.baked.has_value());
    EXPECT_EQ(*read.baked, baked);
    EXPECT_EQ(read.problem, "");
    // Only the file itself is left: the temporary one it was written to was renamed.
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir / "navmesh"))
        files.push_back(entry.path());
    EXPECT_EQ(files, std::vector<std::filesystem::path>{NavBakeFilePath(dir / "navmesh", hash)});

    // A bake with nothing walkable is kept too; a failed one is not.
    BakedNavMesh empty;
    empty.triangleCount = 12;
    EXPECT_EQ(WriteNavBakeFile(dir.Path(), 7, empty), std::nullopt);
    EXPECT_EQ(ReadNavBakeFile(dir.Path(), 7).baked, empty);
    BakedNavMesh failed;
    failed.error = "navigation bake failed at the regions";
    EXPECT_TRUE(WriteNavBakeFile(dir.Path(), 8, failed).has_value());
    EXPECT_FALSE(std::filesystem::exists(NavBakeFilePath(dir.Path(), 8)));
    // No file: nothing read, nothing to complain of.
    const NavBakeFileRead missing = ReadNavBakeFile(dir.Path(), 9);
    EXPECT_FALSE(missing.baked.has_value());
    EXPECT_EQ(missing.problem, "");
}

TEST(NavBakeFileTest, DamagedStaleOrForeignFilesAreNotUsed) {
    TempDir dir;
    std::uint64_t hash = 0;
    const BakedNavMesh baked = RoomBake(&hash);
    const std::filesystem::path file = NavBakeFilePath(dir.Path(), hash);
    ASSERT_EQ(WriteNavBakeFile(dir.Path(), hash, baked), std::nullopt);
    const std::string good = ReadBytes(file);
    // A file of another bake version, whole and with a right checksum.
    auto withVersion = [&](std::uint32_t version) {
        std::string bytes = good;
        std::memcpy(bytes.data() + 8, &version, sizeof version);
        nav::Hasher h;
        h.Bytes(bytes.data(), bytes.size() - 8);
        const std::uint64_t sum = h.value();
        std::memcpy(bytes.data() + bytes.size() - 8, &sum, sizeof sum);
        return bytes;
    };
    struct Case {
        const char* what;
        std::string bytes;
    };
    std::string flipped = good;
    flipped[flipped.size() / 2] = static_cast<char>(flipped[flipped.size() / 2] ^ 0x40);
    const Case cases[] = {
        {"empty", ""},
        {"cut inside the header", good.substr(0, 12)},
        {"cut in half", good.substr(0, good.size() / 2)},
        {"one byte short", good.substr(0, good.size() - 1)},
        {"one byte too many", good + "x"},
        {"a byte changed", flipped},
        {"of another bake version", withVersion(kBakeVersion + 1)},
        {"some other file", "{\"scenes\": []}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(file, c.bytes);
        const NavBakeFileRead read = ReadNavBakeFile(dir.Path(), hash);
        EXPECT_FALSE(read.baked.has_value());
        EXPECT_NE(read.problem.find(file.string()), std::string::npos) << read.problem;
    }
    // A whole file stored for other inputs (copied or renamed) is stale.
    WriteBytes(file, good);
    WriteBytes(NavBakeFilePath(dir.Path(), hash + 1), good);
    EXPECT_FALSE(ReadNavBakeFile(dir.Path(), hash + 1).baked.has_value());
    EXPECT_TRUE(ReadNavBakeFile(dir.Path(), hash).baked.has_value());
}

TEST(NavBakeFileTest, TheCacheFolderIsTheUsersOwn) {
    struct Case {
        const char* what;
        std::optional<std::string> xdgCacheHome, home;
        std::filesystem::path expected;
    };
    const Case cases[] = {
        {"XDG_CACHE_HOME first", "/xdg", "/home/u", "/xdg/horror-shooter/navmesh"},
        {"a relative XDG_CACHE_HOME is ignored", "xdg", "/home/u",
         "/home/u/.cache/horror-shooter/navmesh"},
        {"else under HOME", std::nullopt, "/home/u", "/home/u/.cache/horror-shooter/navmesh"},
        {"neither: no disk cache", std::nullopt, std::nullopt, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ScopedEnv xdg("XDG_CACHE_HOME", c.xdgCacheHome);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(DefaultNavCacheFolder(), c.expected);
        EXPECT_EQ(Navigation().cacheFolder(), c.expected);
    }
}

// One run of the game: a fresh world and module with the cache folder, the walled room baked.
struct GameRun {
    explicit GameRun(const std::filesystem::path& folder) {
        nav.SetCacheFolder(folder);
        WalledRoom(world);
        report = nav.Bake(world);
    }
    World world;
    Navigation& nav = world.AddSubsystem<Navigation>();
    NavBakeReport report;
};

TEST(NavBakeFileTest, ALevelBakedInOneRunLoadsWithoutBakingInTheNext) {
    Log::Clear();
    TempDir dir;
    const std::filesystem::path folder = dir / "horror-shooter" / "navmesh";
    const GameRun first(folder);
    EXPECT_FALSE(first.report.fromDisk);
    EXPECT_EQ(first.report.cacheProblem, "");
    const std::filesystem::path file = NavBakeFilePath(folder, first.report.hash);
    ASSERT_TRUE(std::filesystem::exists(file));

    GameRun second(folder);
    EXPECT_TRUE(second.report.fromDisk);
    EXPECT_FALSE(second.report.fromCache);
    EXPECT_EQ(second.report.polygons, first.report.polygons);
    EXPECT_TRUE(second.nav.hasMesh());
    // The mesh read back walks like the one baked.
    const NavPath baked = first.nav.CalculatePath({0, 0, -5}, {0, 0, 5});
    const NavPath read = second.nav.CalculatePath({0, 0, -5}, {0, 0, 5});
    EXPECT_EQ(read.corners, baked.corners);
    // Loading it again in the same run takes it from memory.
    EXPECT_TRUE(second.nav.Bake(second.world).fromCache);

    // A damaged file is baked anew, says why in the report (not in the log) and is replaced.
    WriteBytes(file, ReadBytes(file).substr(0, 100));
    const GameRun third(folder);
    EXPECT_FALSE(third.report.fromDisk);
    EXPECT_TRUE(third.nav.hasMesh());
    EXPECT_NE(third.report.cacheProblem.find("truncated"), std::string::npos)
        << third.report.cacheProblem;
    EXPECT_TRUE(GameRun(folder).report.fromDisk);
    EXPECT_TRUE(Log::Lines().empty());
}

TEST(NavBakeFileTest, ACacheFolderThatCannotBeWrittenOnlyCostsTheCache) {
    Log::Clear();
    TempDir dir;
    WriteBytes(dir / "taken", "a file where the folder would go");
    const GameRun run(dir / "taken" / "navmesh");
    EXPECT_TRUE(run.report.hasMesh);
    EXPECT_FALSE(run.report.fromDisk);
    EXPECT_NE(run.report.cacheProblem, "");
    EXPECT_TRUE(Log::Lines().empty());
    // Without a folder there is no disk cache and nothing to report.
    const GameRun memoryOnly("");
    EXPECT_TRUE(memoryOnly.report.hasMesh);
    EXPECT_EQ(memoryOnly.report.cacheProblem, "");
}

}  // namespace
}  // namespace engine::test
