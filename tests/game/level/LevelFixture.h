// A bare world for the level scripts: frames at 1/60 s, seconds of game time, and objects made
// inactive the way scenes hold back the pieces a script switches on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"
#include "tests/support/GameTest.h"

namespace level::test {

inline constexpr float kStep = 1.0f / 60.0f;

class LevelFixture : public game::test::GameTest {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    /// Runs whole frames covering `s` seconds of game time (rounded to the nearest frame).
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    /// Runs frames until `done` holds or `limit` seconds of game time passed; returns the game
    /// time then. A stopped clock (time scale 0) ends it after the frames `limit` would take at
    /// a tenth of the speed.
    template <class F>
    double RunUntil(F done, float limit) {
        const double end = Now() + limit;
        const int frames = static_cast<int>(limit / kStep) * 10 + 1;
        for (int i = 0; i < frames && !done() && Now() < end; ++i) Frames(1);
        return Now();
    }
    double Now() const { return world.time().timeAsDouble; }

    /// An object switched off, as a scene holds it back.
    engine::GameObject& Inactive(const std::string& name, engine::Transform* parent = nullptr) {
        engine::GameObject& go = world.CreateObject(name, parent);
        go.SetActive(false);
        return go;
    }

public:  // open to the case tables' lambdas
    engine::World world;
    engine::AnimationSystem& animations = world.AddSubsystem<engine::AnimationSystem>();
};

}  // namespace level::test
