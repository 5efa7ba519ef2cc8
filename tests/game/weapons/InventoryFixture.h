// A small player for the weapon inventory: the player object (input, health, sights), its main
// camera (camera control and its clips) and under it the weapon holder with a row of weapons,
// each with its sprint pose clips and a model, in a world with input and a host bridge answered
// by the stand-in host. The holder comes alive when the test says so, after it set the weapons.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Assets.h"
#include "engine/core/Core.h"
#include "engine/host/HostBridge.h"
#include "engine/host/StandInHost.h"
#include "engine/input/Input.h"
#include "engine/render/Render.h"
#include "game/host/AndroidTool.h"
#include "game/player/CameraControl.h"
#include "game/player/InputControl.h"
#include "game/player/Ironsights.h"
#include "game/progress/FPSPlayer.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/WeaponBehavior.h"
#include "tests/support/GameTest.h"

namespace weapons::test {

/// One small level, made after a fresh start; table tests make one per case.
class InventoryLevel : private game::test::FreshStartFirst {
public:
    static constexpr float kStep = 1.0f / 60.0f;

    InventoryLevel() {
        for (const char* name : {"RifleSprinting", "PistolSprinting", "CameraSwitch", "Ready"}) {
            engine::AnimationClips::Add(engine::AnimationClip{name, 0.5f, engine::WrapMode::Once, {}});
        }
        host.AddVideoRule(host::AndroidTool::gameVideo1, host::AndroidTool::objName, "AdSuccessCallBack");
        playerObject.SetTag("Player");
        playerObject.AddComponent<player::InputControl>();
        health = &playerObject.AddComponent<progress::FPSPlayer>();
        sights = &playerObject.AddComponent<player::Ironsights>();
        cameraObject.AddComponent<engine::Camera>();
        cameraObject.SetTag("MainCamera");
        auto& cameraClips = cameraObject.AddComponent<engine::Animation>();
        cameraClips.playAutomatically = false;
        cameraClips.clips = {engine::AnimationClips::Find("CameraSwitch")};
        control = &cameraObject.AddComponent<player::CameraControl>();
        control->playerObj = playerObject;
        holder.SetActive(false);
        for (int i = 0; i < 3; ++i) holder.AddComponent<engine::AudioSource>().playOnAwake = false;
        inventory = &holder.AddComponent<PlayerWeapons>();
        inventory->playerObj = playerObject;
        inventory->cameraObj = cameraObject;
        control->weaponObj = holder;
    }

    /// Adds `count` weapons (numbers 0 .. count - 1), none owned.
    void AddWeapons(int count) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& object = world.CreateObject("Weapon" + std::to_string(i), &holder.transform());
            object.SetActive(false);
            auto& clips = object.AddComponent<engine::Animation>();
            clips.playAutomatically = false;
            clips.clips = {engine::AnimationClips::Find("RifleSprinting"), engine::AnimationClips::Find("PistolSprinting")};
            weapons.push_back(&object.AddComponent<WeaponBehavior>());
            inventory->weaponOrder.emplace_back(object);
        }
    }
    /// Owns the weapons of these numbers.
    void Own(std::initializer_list<int> numbers) {
        for (int n : numbers) weapons.at(static_cast<std::size_t>(n))->haveWeapon = true;
    }
    /// The holder comes alive (the inventory's start), then one frame runs.
    void Start() {
        holder.SetActive(true);
        Frames(1);
    }
    /// Runs frames until the level has been running `seconds` and every switch has ended.
    void RunUntil(float seconds) {
        while (world.time().timeSinceLevelLoad() < seconds) world.RunFrame(kStep);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) world.RunFrame(kStep);
    }
    /// Presses a button for one frame.
    void Press(const char* button) {
        input.SetButton(button, true);
        Frames(1);
        input.SetButton(button, false);
    }
    /// Presses a button, then waits out the switch it starts.
    void PressAndSettle(const char* button) {
        Press(button);
        Frames(60);
    }
    /// Number of the active weapon object (-1 when none or several are active).
    int ActiveWeapon() const {
        int found = -1;
        for (std::size_t i = 0; i < weapons.size(); ++i) {
            if (weapons[i]->gameObject().activeSelf()) {
                if (found >= 0) return -1;
                found = static_cast<int>(i);
            }
        }
        return found;
    }

    engine::World world;
    engine::Input& input = world.AddSubsystem<engine::Input>();
    engine::HostBridge& bridge = world.AddSubsystem<engine::HostBridge>();
    engine::StandInHost& host = bridge.UseBackend<engine::StandInHost>();
    engine::GameObject& playerObject = world.CreateObject("Player");
    engine::GameObject& cameraObject = world.CreateObject("Main Camera", &playerObject.transform());
    engine::GameObject& holder = world.CreateObject("Weapons", &cameraObject.transform());
    progress::FPSPlayer* health = nullptr;
    player::Ironsights* sights = nullptr;
    player::CameraControl* control = nullptr;
    PlayerWeapons* inventory = nullptr;
    std::vector<WeaponBehavior*> weapons;
};

/// The level as a test fixture.
class InventoryFixture : public ::testing::Test, public InventoryLevel {};

}  // namespace weapons::test
