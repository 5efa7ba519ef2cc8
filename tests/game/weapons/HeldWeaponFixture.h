// tests/game/weapons/HeldWeaponFixture.h: a player held still for the weapon's frame steps. The
// player's components (its walker, sights, view, inventory and the weapon itself) come alive but
// stay switched off, so they keep the values a case gives them (none of their own frames runs)
// while the case calls the weapon's steps itself at the game times it sets; routines can still
// be started on them, and the main camera finds the player as in a level.
#pragma once

#include <initializer_list>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/core/Core.h"
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "game/player/CameraControl.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace weapons::test {

/// The player and its held weapon; each one starts as a fresh process would.
struct HeldPlayer : game::test::FreshStartFirst {
    HeldPlayer() {
        playerObj.SetTag("Player");
        playerObj.SetActive(false);
        fps = &playerObj.AddComponent<progress::FPSPlayer>();
        input = &playerObj.AddComponent<player::InputControl>();
        walker = &playerObj.AddComponent<player::FPSRigidBodyWalker>();
        sights = &playerObj.AddComponent<player::Ironsights>();
        cameraObj.SetTag("MainCamera");
        cameraObj.AddComponent<engine::Camera>();
        control = &cameraObj.AddComponent<player::CameraControl>();
        control->playerObj = playerObj;
        control->weaponObj = holderObj;
        look = &cameraObj.AddComponent<player::SmoothMouseLook>();
        inventory = &holderObj.AddComponent<PlayerWeapons>();
        gunClips = &gunObj.AddComponent<engine::Animation>();
        weapon = &gunObj.AddComponent<WeaponBehavior>();
        weapon->weaponMesh = meshObj;
        meshClips = &meshObj.AddComponent<engine::Animation>();
        for (engine::Behaviour* part : std::initializer_list<engine::Behaviour*>{
                 fps, input, walker, sights, control, look, inventory, weapon}) {
            part->SetEnabled(false);
        }
        playerObj.SetActive(true);
        world.FlushStarts();
        // Standing still, on the ground, nothing pressed: the weapon's firing pose.
        walker->grounded = true;
    }

    /// Sets the game clock to t seconds.
    void At(float t) { world.time().timeAsDouble = t; }
    /// The start of the weapon's frame as far as the pose: the walker's input, then the pose.
    void PoseFrame(float t) {
        At(t);
        weapon->UpdateAimRay();
        weapon->SelectPose();
    }
    /// Running forward at sprint: the sprint pose unless something keeps the weapon up.
    void Sprinting() {
        walker->sprintActive = true;
        walker->moving = true;
        walker->inputY = 1.0f;
    }
    /// Adds a clip of this length to a clip player (kept in the process's clip library, which
    /// outlives the player that plays it).
    static void AddClip(engine::Animation& clips, const std::string& name, float length = 1.0f) {
        engine::AnimationClip clip;
        clip.name = "HeldWeaponTest/" + name + "/" + std::to_string(length);
        clip.length = length;
        const engine::AnimationClip* kept = engine::AnimationClips::Find(clip.name);
        clips.AddClip(kept != nullptr ? *kept : engine::AnimationClips::Add(clip), name);
    }

    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::GameObject& playerObj = world.CreateObject("Player");
    engine::GameObject& cameraObj = world.CreateObject("Main Camera", &playerObj.transform());
    engine::GameObject& holderObj = world.CreateObject("Weapons", &cameraObj.transform());
    engine::GameObject& gunObj = world.CreateObject("Gun", &holderObj.transform());
    engine::GameObject& meshObj = world.CreateObject("Mesh", &gunObj.transform());
    progress::FPSPlayer* fps = nullptr;
    player::InputControl* input = nullptr;
    player::FPSRigidBodyWalker* walker = nullptr;
    player::Ironsights* sights = nullptr;
    player::CameraControl* control = nullptr;
    player::SmoothMouseLook* look = nullptr;
    PlayerWeapons* inventory = nullptr;
    engine::Animation* gunClips = nullptr;
    engine::Animation* meshClips = nullptr;
    WeaponBehavior* weapon = nullptr;
};

}  // namespace weapons::test
