// A small level for the walker: a physics world stepped once per 0.02 s frame, a floor, and the
// player as the game builds it (input, player component, walker, capsule, body, footsteps, the
// lean collider and a main camera below the body, optionally with its view look), in survival so
// that damage counts.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "engine/store/Prefs.h"
#include "game/player/CameraControl.h"
#include "game/player/Footsteps.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/progress/ProgressKeys.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayAudioAtPos.h"
#include "tests/support/GameTest.h"

namespace player::test {

/// One level, made after a fresh start; a test makes one per case.
class WalkerLevel : private game::test::FreshStartFirst {
public:
    static constexpr float kStep = 0.02f;
    /// The player's layer (left out of the walker's clip mask).
    static constexpr int kPlayerLayer = 11;

    WalkerLevel() {
        engine::Prefs::SetInt(progress::keys::SurvivalMode, 1);
        world.time().fixedDeltaTime = kStep;
    }

    /// A static box of `size` whose top face is at `top`, centred on x and z.
    engine::BoxCollider& Box(const std::string& name, float top, engine::Vec3 size,
                             engine::Vec3 centreXZ = engine::Vec3(0.0f)) {
        engine::GameObject& go = world.CreateObject(name);
        go.transform().SetPosition(engine::Vec3(centreXZ.x, top - 0.5f * size.y, centreXZ.z));
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.size = size;
        return box;
    }
    /// The level floor: a wide slab whose top is at y = 0, frictionless as the play scenes' floors.
    engine::BoxCollider& Floor() {
        engine::BoxCollider& floor = Box("Floor", 0.0f, engine::Vec3(200.0f, 1.0f, 200.0f));
        floor.material.dynamicFriction = floor.material.staticFriction = 0.0f;
        return floor;
    }

    /// The player standing with its feet at `feet`; started before the first frame. With
    /// `withViewLook` set before, the camera carries the view look as in the player template.
    FPSRigidBodyWalker& Spawn(engine::Vec3 feet = engine::Vec3(0.0f)) {
        engine::GameObject& go = world.CreateObject("Player");
        go.SetLayer(kPlayerLayer);
        go.transform().SetPosition(feet + engine::Vec3(0.0f, 1.0f, 0.0f));
        input = &go.AddComponent<InputControl>();
        player = &go.AddComponent<progress::FPSPlayer>();
        capsule = &go.AddComponent<engine::CapsuleCollider>();
        capsule->radius = 0.4f;
        capsule->height = 2.0f;
        body = &go.AddComponent<engine::Rigidbody>();
        footsteps = &go.AddComponent<Footsteps>();
        walker = &go.AddComponent<FPSRigidBodyWalker>();
        camera = &world.CreateObject("Main Camera", &go.transform());
        camera->SetTag("MainCamera");
        camera->SetLayer(kPlayerLayer);
        camera->transform().SetLocalPosition(engine::Vec3(0.0f, 0.9f, 0.0f));
        camera->AddComponent<engine::Camera>();
        if (withViewLook) {
            camera->AddComponent<CameraControl>().playerObj = go;
            look = &camera->AddComponent<SmoothMouseLook>();
        }
        // The lean collider: a small trigger at the head that follows the lean.
        lean = &world.CreateObject("Lean", &go.transform());
        lean->SetLayer(kPlayerLayer);
        auto& head = lean->AddComponent<engine::SphereCollider>();
        head.isTrigger = true;
        head.radius = 0.2f;
        walker->leanObj = lean;
        walker->leanCol = &head;
        physics.SyncTransforms();
        world.FlushStarts();
        return *walker;
    }

    /// The level's pool with one entry of positional sound players, and a mixer that lists what
    /// starts (call before Spawn, as a level has its pool before the player starts).
    engine::AudioSystem& SoundPool() {
        engine::GameObject& sound = world.CreateTemplate("Sound");
        sound.AddComponent<engine::AudioSource>();
        sound.AddComponent<weapons::PlayAudioAtPos>();
        auto& pool = world.CreateObject("Pool").AddComponent<weapons::OrvObjectPool>();
        weapons::MultiDimensionalPool entry;
        entry.prefab = sound;
        entry.poolSize = 4;
        pool.objRegistry.push_back(entry);
        return world.AddSubsystem<engine::AudioSystem>();
    }
    /// The names of every clip started so far (needs SoundPool).
    std::vector<std::string> StartedClips() const {
        std::vector<std::string> names;
        if (const auto* mixer = world.GetSubsystem<engine::AudioSystem>()) {
            for (const engine::SoundEvent& e : mixer->started()) names.push_back(e.clip);
        }
        return names;
    }
    /// A clip of `length` seconds, kept for the process.
    static const engine::AudioClip* Clip(const std::string& name, float length = 0.5f) {
        return &engine::ClipLibrary<engine::AudioClip>::Add(engine::AudioClip{name, length, 44100, {}});
    }

    /// Runs frames of one physics step each for `seconds` of game time.
    void Run(float seconds) {
        const int frames = engine::math::RoundToInt(seconds / kStep);
        for (int i = 0; i < frames; ++i) world.RunFrame(kStep);
    }
    /// Runs `n` frames of `step` seconds each (a frame may have no physics step, or two).
    void Frames(int n, float step) {
        for (int i = 0; i < n; ++i) world.RunFrame(step);
    }
    /// Runs single frames until `done` holds or `seconds` have passed; true when it held.
    template <class F>
    bool RunUntil(F done, float seconds) {
        const int frames = engine::math::RoundToInt(seconds / kStep);
        for (int i = 0; i < frames; ++i) {
            world.RunFrame(kStep);
            if (done()) return true;
        }
        return false;
    }
    /// Holds a button for the frames from now on (or lets it go).
    void Hold(const char* button, bool held = true) { keys.SetButton(button, held); }
    /// Presses a button for exactly one frame.
    void Tap(const char* button) {
        Hold(button);
        world.RunFrame(kStep);
        Hold(button, false);
    }
    /// Game time, seconds.
    float Now() const { return world.time().time(); }
    /// The body's speed along the ground, metres per second.
    float GroundSpeed() const {
        const engine::Vec3 v = body->velocity();
        return std::sqrt(v.x * v.x + v.z * v.z);
    }

    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::Input& keys = world.AddSubsystem<engine::Input>();
    InputControl* input = nullptr;
    progress::FPSPlayer* player = nullptr;
    engine::CapsuleCollider* capsule = nullptr;
    engine::Rigidbody* body = nullptr;
    Footsteps* footsteps = nullptr;
    FPSRigidBodyWalker* walker = nullptr;
    engine::GameObject* camera = nullptr;
    /// Spawn puts the view look on the camera.
    bool withViewLook = false;
    SmoothMouseLook* look = nullptr;
    /// The lean object (its collider is the walker's leanCol).
    engine::GameObject* lean = nullptr;
};

}  // namespace player::test
