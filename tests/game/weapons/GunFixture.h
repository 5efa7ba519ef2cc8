// A small shooting range for one gun: a physics world with a mixer, the player as the weapons see
// it (input, player component, sights, a main camera with its camera control, the weapon holder
// with its three sound sources) and one gun under the holder facing +z, raised as the inventory
// raises it. Frames are 0.05 s (20 per second) unless a test says otherwise; the audio clock
// moves on with the real frame time.
#pragma once

#include <gtest/gtest.h>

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
#include "game/common/Layers.h"
#include "game/npc/AI.h"
#include "game/npc/LocationDamage.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace weapons::test {

/// One range with one gun, made after a fresh start; a test makes one per case.
class GunRange : private game::test::FreshStartFirst {
public:
    static constexpr float kStep = 0.05f;

    GunRange() {
        world.time().fixedDeltaTime = 0.02f;
        engine::GameObject& body = world.CreateObject("Player");
        body.SetLayer(layers::kPlayer);
        input = &body.AddComponent<player::InputControl>();
        player = &body.AddComponent<progress::FPSPlayer>();
        sights = &body.AddComponent<player::Ironsights>();
        player->otherfx = &body.AddComponent<engine::AudioSource>();
        player->otherfx->playOnAwake = false;
        player->hitMarkerSound = Clip("hit marker");

        camera = &world.CreateObject("Main Camera", &body.transform());
        camera->SetTag("MainCamera");
        camera->transform().SetLocalPosition(engine::Vec3(0.0f, 0.9f, 0.0f));
        camera->AddComponent<engine::Camera>();
        auto& control = camera->AddComponent<player::CameraControl>();
        control.playerObj = body;

        holder = &world.CreateObject("Weapons", &camera->transform());
        for (int i = 0; i < 3; ++i) holder->AddComponent<engine::AudioSource>().playOnAwake = false;
        control.weaponObj = *holder;

        engine::GameObject& gunObject = world.CreateObject("Gun", &holder->transform());
        gunObject.SetActive(false);
        gun = &gunObject.AddComponent<WeaponBehavior>();
        gun->bulletMask = engine::LayerMask{~layers::kPlayerLayers.value};
        gun->fireSnd = Clip("shot");
        gun->noammoSnd = Clip("click");
        gun->reloadSnd = Clip("reload");
        gun->reloadLastSnd = Clip("last shell");
        gun->readyTime = 0.0f;
        gun->bulletsLeft = gun->bulletsPerClip;
        // Each shot kicks the camera up before its pellets leave and nothing here turns the view
        // back, so the range's gun has no kick: its shots go where the camera aims. A case about
        // the kick gives it one.
        gun->kickUp = 0.0f;
        gun->kickSide = 0.0f;
    }

    /// Brings the gun up with the scene's values as they are now (scene values first, as a
    /// scene file sets them), then raises it as the inventory does, and starts everything.
    /// `settle` seconds run after it: the level's first 2 s allow no reload.
    WeaponBehavior& Raise(float settle = 2.5f) {
        gun->gameObject().SetActive(true);
        gun->InitializeWeapon();
        physics.SyncTransforms();
        world.FlushStarts();
        Run(settle);
        return *gun;
    }

    /// A static box of `size` centred at `centre` on `layer`.
    engine::GameObject& Box(const std::string& name, engine::Vec3 centre, engine::Vec3 size, int layer) {
        engine::GameObject& go = world.CreateObject(name);
        go.SetLayer(layer);
        go.transform().SetPosition(centre);
        go.AddComponent<engine::BoxCollider>().size = size;
        physics.SyncTransforms();
        return go;
    }
    /// An NPC body part on layer 13 in front of the gun, its NPC's behaviour enabled.
    engine::GameObject& Target(const std::string& name, float z, const std::string& tag = "Flesh") {
        engine::GameObject& npc = world.CreateObject(name + " NPC");
        auto& ai = npc.AddComponent<npc::AI>();
        engine::GameObject& part = world.CreateObject(name, &npc.transform());
        part.SetLayer(layers::kNpcBody);
        part.SetTag(tag);
        part.transform().SetPosition(engine::Vec3(0.0f, 0.9f, z));
        part.AddComponent<engine::BoxCollider>().size = engine::Vec3(1.0f, 2.0f, 0.4f);
        part.AddComponent<npc::LocationDamage>().AIComponent = &ai;
        physics.SyncTransforms();
        return part;
    }

    /// A clip of `length` seconds, kept for the process.
    static const engine::AudioClip* Clip(const std::string& name, float length = 0.3f) {
        return &engine::ClipLibrary<engine::AudioClip>::Add(engine::AudioClip{name, length, 44100, {}});
    }
    /// Runs `n` frames of `step` seconds.
    void Frames(int n, float step = kStep) {
        for (int i = 0; i < n; ++i) world.RunFrame(step);
    }
    /// Runs frames for `seconds` of game time.
    void Run(float seconds, float step = kStep) { Frames(engine::math::RoundToInt(seconds / step), step); }
    /// Holds a button for the frames from now on (or lets it go).
    void Hold(const char* button, bool held = true) { keys.SetButton(button, held); }
    /// Presses a button for one frame, then lets it go for one frame.
    void Tap(const char* button) {
        Hold(button);
        world.RunFrame(kStep);
        Hold(button, false);
        world.RunFrame(kStep);
    }
    /// Game time, seconds.
    float Now() const { return world.time().time(); }
    /// Audio-clock start times of every start of `clip` so far, in order.
    std::vector<double> Starts(const std::string& clip) const {
        std::vector<double> times;
        for (const engine::SoundEvent& e : mixer.started()) {
            if (e.clip == clip) times.push_back(e.runTime);
        }
        return times;
    }
    /// How many times `clip` started.
    int Count(const std::string& clip) const { return static_cast<int>(Starts(clip).size()); }

    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::Input& keys = world.AddSubsystem<engine::Input>();
    engine::AudioSystem& mixer = world.AddSubsystem<engine::AudioSystem>();
    player::InputControl* input = nullptr;
    progress::FPSPlayer* player = nullptr;
    player::Ironsights* sights = nullptr;
    engine::GameObject* camera = nullptr;
    engine::GameObject* holder = nullptr;
    WeaponBehavior* gun = nullptr;
};

}  // namespace weapons::test
