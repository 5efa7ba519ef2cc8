// Ten minutes of survival on House, level after level: no error, the resident size flat from
// the first minute to the last, the NPCs and the objects of the world bounded; and the limits
// themselves catch growth, too many NPCs or objects, and errors.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/soak/Soak.h"

namespace app::soak {
namespace {

TEST(Soak, TenMinutesOfSurvivalKeepMemoryAndCountsFlat) {
    SoakOptions options;
    options.frames = 10 * 3600;
    const SoakResult result = RunSoak(options);
    for (const std::string& problem : SoakProblems(result, kMaxNpcs, kMaxObjectGrowth)) ADD_FAILURE() << problem;
    ASSERT_EQ(result.samples.size(), 10u);
    EXPECT_GT(result.samples.back().rounds, 1) << "the soak plays level after level";
}

TEST(Soak, TheLimitsCatchGrowthLeaksAndErrors) {
    // Two minutes of figures: after the first, and at the end.
    struct Case {
        double rssAtEnd;
        int npcs;
        std::size_t objects;
        const char* error;
        const char* says;  // the problem found, "" for none
    };
    const Case cases[] = {
        {109.0, 12, 1400, nullptr, ""},
        {111.0, 12, 1000, nullptr, "the resident size grew from 100.0 MiB after minute 1 to 111.0 MiB after minute 2"},
        {100.0, 25, 1000, nullptr, "25 NPCs alive after minute 2 (at most 24)"},
        {100.0, 12, 1600, nullptr, "1600 objects after minute 2, 1000 after the first"},
        {100.0, 12, 1000, "a routine failed", "error: a routine failed"},
    };
    for (const Case& c : cases) {
        SoakResult result;
        result.samples = {{1, 100.0, 20.0, 10, 1000, 1, 9}, {2, c.rssAtEnd, 20.0, c.npcs, c.objects, 2, 18}};
        if (c.error != nullptr) result.errors.push_back(c.error);
        const std::vector<std::string> problems = SoakProblems(result, kMaxNpcs, kMaxObjectGrowth);
        if (*c.says == '\0') {
            EXPECT_TRUE(problems.empty()) << problems.front();
        } else {
            ASSERT_EQ(problems.size(), 1u) << c.says;
            EXPECT_EQ(problems.front(), c.says);
        }
    }
}

}  // namespace
}  // namespace app::soak
