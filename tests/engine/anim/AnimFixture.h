// A world with the animation module, frames of 0.25 s (exact in binary, so clip times compare
// exactly) and clips owned by the test.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Core.h"

namespace engine::test {

class AnimTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.25f;

    AnimTest() { world.AddSubsystem<AnimationSystem>(); }

    /// A clip of `length` seconds; with `track`, its object's x runs linearly from 0 to
    /// `length`, so the object's x shows the clip time the pose was sampled at.
    const AnimationClip& Clip(std::string name, float length = 1.0f,
                              WrapMode wrap = WrapMode::Default, bool track = false) {
        AnimationClip c;
        c.name = std::move(name);
        c.length = length;
        c.wrapMode = wrap;
        if (track) {
            TransformTrack t;
            t.position = true;
            t.keys = {{0.0f, Vec3(0.0f), Vec3(0.0f), Vec3(1.0f)},
                      {length, Vec3(length, 0.0f, 0.0f), Vec3(0.0f), Vec3(1.0f)}};
            c.tracks.push_back(t);
        }
        return clips_.emplace_back(std::move(c));
    }
    /// A player on a new object, not playing, with these clips (the first is the default).
    Animation& Player(std::vector<const AnimationClip*> with, WrapMode wrap = WrapMode::Default) {
        Animation& a = world.CreateObject("animated").AddComponent<Animation>();
        a.clip = with.empty() ? nullptr : with.front();
        a.clips = std::move(with);
        a.wrapMode = wrap;
        return a;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kFrame);
    }

    std::deque<AnimationClip> clips_;  // outlives the world, which is destroyed first
    World world;
};

}  // namespace engine::test
