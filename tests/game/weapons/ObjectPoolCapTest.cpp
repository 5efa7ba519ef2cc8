// The object pool's cap on copies per entry: a pool size above it (a scene typing error) is a
// warning naming the pool and the entry, and only the cap's worth of copies is made.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Core.h"
#include "game/weapons/OrvObjectPool.h"

namespace weapons {
namespace {

// Starts a pool whose second entry asks for a given number of copies and checks how many are made,
// what is logged and which size the entry keeps. Each case resets the statics and the log and
// builds a new world, so the problem count belongs to that case alone. The sizes sit on both sides
// of the limits: zero and a negative give no copies, the cap itself passes silently, and one more
// already warns.
TEST(ObjectPoolCap, SizesAboveTheCapAreLoggedAndCapped) {
    struct Case {
        int poolSize;
        int copies;
        bool warned;
    };
    const Case cases[] = {
        {0, 0, false},
        {-3, 0, false},
        {OrvObjectPool::kMaxPoolSize, OrvObjectPool::kMaxPoolSize, false},
        {OrvObjectPool::kMaxPoolSize + 1, OrvObjectPool::kMaxPoolSize, true},
        {100'000'000, OrvObjectPool::kMaxPoolSize, true},
        {INT_MAX, OrvObjectPool::kMaxPoolSize, true},
    };
    for (const Case& c : cases) {
        engine::Statics::ResetAll();
        engine::Log::Clear();
        engine::World world;
        engine::GameObject& shell = world.CreateTemplate("Shell");
        engine::GameObject& poolObj = world.CreateObject("Pool");
        OrvObjectPool& pool = poolObj.AddComponent<OrvObjectPool>();
        MultiDimensionalPool entry;
        entry.prefab = shell;
        entry.poolSize = c.poolSize;
        // The default entry in front puts the tested one at index 1, the number the warning must
        // name.
        pool.objRegistry = {MultiDimensionalPool{}, entry};
        world.FlushStarts();

        const MultiDimensionalPool& filled = pool.objRegistry[1];
        EXPECT_EQ(static_cast<int>(filled.pooledObjs.size()), c.copies) << c.poolSize;
        EXPECT_EQ(static_cast<int>(poolObj.transform().children().size()), c.copies) << c.poolSize;
        EXPECT_EQ(engine::Log::ProblemCount(), c.warned ? 1u : 0u) << c.poolSize;
        if (c.warned && !engine::Log::Lines().empty()) {
            const std::string& line = engine::Log::Lines().back().text;
            EXPECT_NE(line.find("\"Pool\", entry 1 (Shell)"), std::string::npos) << line;
            EXPECT_NE(line.find(std::to_string(c.poolSize)), std::string::npos) << line;
            EXPECT_NE(line.find("4096"), std::string::npos) << line;
            // The entry's own size is lowered too, so it agrees with the copies made.
            EXPECT_EQ(filled.poolSize, OrvObjectPool::kMaxPoolSize);
        }
    }
}

}  // namespace
}  // namespace weapons
