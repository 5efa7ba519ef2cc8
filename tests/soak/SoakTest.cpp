// Ten minutes of survival on House, level after level: no error, the resident size flat from
// the first minute to the last, the NPCs and the objects of the world bounded.
#include <gtest/gtest.h>

#include "tests/soak/Soak.h"

namespace app::soak {
namespace {

TEST(Soak, TenMinutesOfSurvivalKeepMemoryAndCountsFlat) {
    SoakOptions options;
    options.frames = 10 * 3600;
    const SoakResult result = RunSoak(options);
    for (const std::string& problem : SoakProblems(result, kMaxNpcs, kMaxObjects)) ADD_FAILURE() << problem;
    ASSERT_EQ(result.samples.size(), 10u);
    EXPECT_GT(result.samples.back().rounds, 1) << "the soak plays level after level";
}

}  // namespace
}  // namespace app::soak
