// tests/game/effects/Golden.h: compares a trace a test wrote with its committed golden file in
// tests/game/effects/golden/. With GAME_UPDATE_GOLDEN=1 in the environment the test writes the
// file instead (look at the difference before committing it).
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace effects::test {

inline void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string path = std::string(GAME_EFFECTS_GOLDEN_DIR) + "/" + name;
    if (const char* update = std::getenv("GAME_UPDATE_GOLDEN"); update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path << " (run with GAME_UPDATE_GOLDEN=1 to write it)";
    std::stringstream expected;
    expected << in.rdbuf();
    if (expected.str() == actual) return;
    // Name the first line that differs, so that a failure says where the trace went apart.
    std::istringstream a(actual), e(expected.str());
    std::string lineA, lineE;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreE = static_cast<bool>(std::getline(e, lineE));
        if (!moreA && !moreE) break;
        if (!moreA || !moreE || lineA != lineE) {
            ADD_FAILURE() << name << " differs at line " << line << ":\n  golden: " << (moreE ? lineE : "(end)")
                          << "\n  actual: " << (moreA ? lineA : "(end)");
            return;
        }
    }
}

}  // namespace effects::test
