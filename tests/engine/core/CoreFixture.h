// A world with a fixed 60 Hz frame for kernel tests, and a shared event journal.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"

namespace engine::test {

/// What happened, in order ("Awake A", "Update B", ...).
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}
inline void Note(std::string line) { Journal().push_back(std::move(line)); }

class CoreTest : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    CoreTest() {
        Journal().clear();
        Log::Clear();
    }
    /// Runs n frames of 1/60 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    /// Runs frames until this much unscaled time has passed.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    World world;
};

}  // namespace engine::test
