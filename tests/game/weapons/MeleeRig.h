// A small level for the swung, drawn and launched weapons and their projectiles: the player
// (body capsule, health, input) at the origin facing +z, its camera 1.6 m up with the camera clips
// the swings play, the weapon holder with its three sound sources and the inventory's flags, and
// the level's pool with an arrow (entry 1) and a grenade (entry 2). The shot gate is not part of
// this file's weapons: `Shoot` stands in for its tail (start the shot, the launcher steps, the
// shot time), the way the gate hands a shot that left to these paths.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Core.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Render.h"
#include "game/common/Layers.h"
#include "game/npc/ExplosiveObject.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/player/SmoothMouseLook.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/ArrowObject.h"
#include "game/weapons/GrenadeObject.h"
#include "game/weapons/MultiDimensionalPool.h"
#include "game/weapons/OrvObjectPool.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace weapons::test {

inline constexpr float kStep = 1.0f / 50.0f;
/// Pool entries of the rig.
inline constexpr int kArrowEntry = 1;
inline constexpr int kGrenadeEntry = 2;
/// Every layer the rig's casts test.
inline constexpr engine::LayerMask kShotMask =
    layers::MaskOf(layers::kWorld, layers::kBreakable, layers::kNpcBody, layers::kPlayer);

/// True while an operation or callback ("Type.name") of another part of the game is a stub in
/// this build: the cases that need it say so and skip.
inline bool Unbuilt(const std::string& typeAndName) {
    for (const std::string& name : engine::TypeRegistry::Unbuilt()) {
        if (name == typeAndName) return true;
    }
    return false;
}

class MeleeRig : public game::test::GameTest {
protected:
    MeleeRig() {
        for (const char* clip : {"CameraMeleeSwingLeft", "CameraMeleeSwingRight", "CameraSwitch", "Reload",
                                 "Pull", "Fire", "Melee", "MeleeSwingLeft", "MeleeSwingRight", "Ready",
                                 "MG_Weapon_Shooting", "rpgIddle"}) {
            engine::AnimationClips::Add(engine::AnimationClip{clip, 0.5f, engine::WrapMode::Once, {}});
        }
        playerObj.SetTag("Player");
        playerObj.SetLayer(layers::kPlayer);
        playerCapsule = &playerObj.AddComponent<engine::CapsuleCollider>();
        playerCapsule->center = engine::Vec3(0.0f, 1.0f, 0.0f);
        player = &playerObj.AddComponent<progress::FPSPlayer>();
        playerObj.AddComponent<player::InputControl>();

        cameraObj.SetActive(false);
        cameraObj.transform().SetLocalPosition(engine::Vec3(0.0f, 1.6f, 0.0f));
        cameraObj.SetTag("MainCamera");
        cameraObj.AddComponent<engine::Camera>();
        cameraObj.AddComponent<player::CameraControl>().playerObj = playerObj;
        cameraClips = &Clips(cameraObj, {"CameraMeleeSwingLeft", "CameraMeleeSwingRight", "CameraSwitch", "Reload"});
        // The view's angle is the test's to set.
        mouseLook = &cameraObj.AddComponent<player::SmoothMouseLook>();
        mouseLook->SetEnabled(false);
        cameraObj.SetActive(true);

        for (int i = 0; i < 3; ++i) holder.AddComponent<engine::AudioSource>().playOnAwake = false;
        inventory = &holder.AddComponent<PlayerWeapons>();

        arrowTemplate.AddComponent<engine::Rigidbody>();
        arrowTemplate.AddComponent<engine::BoxCollider>().size = engine::Vec3(0.05f, 0.05f, 0.6f);
        arrowTemplate.AddComponent<npc::ExplosiveObject>();
        arrowTemplate.AddComponent<AmmoPickup>();
        ArrowObject& arrow = arrowTemplate.AddComponent<ArrowObject>();
        arrow.rayMask = kShotMask;
        arrow.initialColSize = engine::Vec3(0.05f, 0.05f, 0.6f);
        world.CreateObject("Shaft", &arrowTemplate.transform()).AddComponent<engine::Renderer>();

        grenadeTemplate.AddComponent<engine::Rigidbody>();
        grenadeTemplate.AddComponent<engine::SphereCollider>().radius = 0.05f;
        grenadeTemplate.AddComponent<npc::ExplosiveObject>();
        grenadeTemplate.AddComponent<GrenadeObject>();
    }

    /// Starts the pool with `arrows` arrows and `grenades` grenades (entries 1 and 2).
    OrvObjectPool& StartPool(int arrows = 3, int grenades = 2) {
        OrvObjectPool& pool = poolObj.AddComponent<OrvObjectPool>();
        pool.objRegistry = {Entry(nullptr, 0), Entry(&arrowTemplate, arrows), Entry(&grenadeTemplate, grenades)};
        world.FlushStarts();
        return pool;
    }

    /// A weapon under the holder, its scene values set by `setUp` before it comes alive; the
    /// mesh child carries the weapon clips.
    WeaponBehavior& Weapon(const std::function<void(WeaponBehavior&)>& setUp = {}) {
        engine::GameObject& object = world.CreateObject("Weapon", &holder.transform());
        object.SetActive(false);
        engine::GameObject& mesh = world.CreateObject("Mesh", &object.transform());
        meshClips = &Clips(mesh, {"Pull", "Fire", "Melee", "MeleeSwingLeft", "MeleeSwingRight", "Ready", "Reload"});
        WeaponBehavior& weapon = object.AddComponent<WeaponBehavior>();
        weapon.weaponMesh = mesh;
        weapon.bulletMask = kShotMask;
        weapon.readyTime = 0.0f;
        if (setUp) setUp(weapon);
        object.SetActive(true);
        world.FlushStarts();
        return weapon;
    }

    /// What the shot gate does with a shot that leaves: starts the shot routine, runs the
    /// launcher's steps and stamps the shot.
    static void Shoot(WeaponBehavior& weapon) {
        weapon.StopRoutine("FireOneShot");
        weapon.StartRoutine("FireOneShot", weapon.FireOneShot());
        if (weapon.minigun || weapon.rpg) weapon.RunLauncherSteps();
        weapon.shootStartTime = engine::time().time();
        weapon.shooting = true;
        weapon.doReleaseFire = false;
    }

    /// A body in front of the player at distance `z` from the camera, on `layer`.
    engine::GameObject& Block(const std::string& name, float z, int layer = layers::kWorld, bool dynamic = false) {
        engine::GameObject& block = world.CreateObject(name);
        block.SetLayer(layer);
        block.transform().SetPosition(engine::Vec3(0.0f, 1.6f, z));
        block.AddComponent<engine::BoxCollider>().size = engine::Vec3(1.0f, 1.0f, 0.2f);
        if (dynamic) {
            engine::Rigidbody& body = block.AddComponent<engine::Rigidbody>();
            body.useGravity = true;
        }
        engine::Physics::SyncTransforms();
        return block;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.RunFrame(kStep);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kStep + 0.5f)); }
    float Now() const { return world.time().time(); }

    engine::World world;
    engine::PhysicsWorld& physics = world.AddSubsystem<engine::PhysicsWorld>(world);
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::AudioSystem& audio = world.AddSubsystem<engine::AudioSystem>();
    engine::GameObject& playerObj = world.CreateObject("Player");
    engine::GameObject& cameraObj = world.CreateObject("Main Camera", &playerObj.transform());
    engine::GameObject& holder = world.CreateObject("Weapons", &cameraObj.transform());
    engine::GameObject& poolObj = world.CreateObject("Pool");
    engine::GameObject& arrowTemplate = world.CreateTemplate("Arrow");
    engine::GameObject& grenadeTemplate = world.CreateTemplate("Grenade");
    engine::CapsuleCollider* playerCapsule = nullptr;
    progress::FPSPlayer* player = nullptr;
    player::SmoothMouseLook* mouseLook = nullptr;
    PlayerWeapons* inventory = nullptr;
    engine::Animation* cameraClips = nullptr;
    engine::Animation* meshClips = nullptr;

private:
    static MultiDimensionalPool Entry(engine::GameObject* prefab, int size) {
        MultiDimensionalPool entry;
        entry.prefab = prefab;
        entry.poolSize = size;
        return entry;
    }
    static engine::Animation& Clips(engine::GameObject& object, std::initializer_list<const char*> names) {
        engine::Animation& anim = object.AddComponent<engine::Animation>();
        anim.playAutomatically = false;
        for (const char* name : names) anim.AddClip(*engine::AnimationClips::Find(name), name);
        return anim;
    }
};

}  // namespace weapons::test
