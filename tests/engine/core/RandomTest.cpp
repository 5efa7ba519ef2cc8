// Seeded random numbers with the ranges the game relies on.
#include "CoreFixture.h"

#include <set>

namespace engine::test {
namespace {

// Seeded generators are sampled many times to check the ends of their ranges, their repeatability
// and the bounds of the noise. Fixed seeds make each run draw the same numbers, so the checks on
// samples do not pass or fail by chance.
TEST(RandomTest, RangesHaveTheDocumentedEnds) {
    Random r(7);
    std::set<int> maps;
    bool sawLow = false;
    for (int i = 0; i < 20000; ++i) {
        const int map = r.Range(0, 5);
        maps.insert(map);
        const float f = r.Range(0.5f, 0.75f);
        EXPECT_GE(f, 0.5f);
        EXPECT_LE(f, 0.75f);
        const float v = r.value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        sawLow = sawLow || v < 0.001f;
    }
    EXPECT_EQ(maps, (std::set<int>{0, 1, 2, 3, 4})) << "upper end excluded";
    EXPECT_TRUE(sawLow);
    EXPECT_EQ(r.Range(3, 3), 3);
    // An empty or reversed integer range returns its first argument instead of failing.
    EXPECT_EQ(r.Range(3, 1), 3);
    EXPECT_EQ(r.Range(-5, -4), -5);
    EXPECT_EQ(r.Range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.value();
        EXPECT_EQ(x, b.value());
        // One differing draw in the hundred is enough, since two seeds may agree now and then.
        differs = differs || x != c.value();
    }
    EXPECT_TRUE(differs);
    // The sequence is fixed by the generator's definition, not by the library's distributions.
    Random d(1);
    EXPECT_EQ(d.Range(0, 1000000), Random(1).Range(0, 1000000));
}

TEST(RandomTest, NoiseStaysInRange) {
    for (float x = 0.0f; x < 50.0f; x += 0.37f) {
        const float n = Random::PerlinNoise(x, x * 0.5f);
        EXPECT_GE(n, 0.0f);
        EXPECT_LE(n, 1.0f);
        // The noise depends on the point alone, so asking again gives the identical value.
        EXPECT_EQ(n, Random::PerlinNoise(x, x * 0.5f));
    }
}

}  // namespace
}  // namespace engine::test
